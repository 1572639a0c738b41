#pragma once
// Reading a file the user named in any script: by its name in UTF-16, of any
// length, bounded. Implemented by the platform library of each build
// (shell/win32 through the wide API, shell/posix through UTF-8 names).
#include <cstddef>
#include <string>

namespace vc {

// The whole file; false when it cannot be opened or read, or holds more
// than `limit` bytes, which are then not read.
bool ReadWideNamedFile(const std::u16string& path, std::string& content, std::size_t limit);

}  // namespace vc

#pragma once
// Reading a file the user named in any script: by its name in UTF-16, of any
// length, bounded. Implemented by the platform library of each build
// (shell/win32 through the wide API, shell/posix through UTF-8 names).
#include <cstddef>
#include <string>

namespace vc {

enum class WideFileRead { Read, Unreadable, TooLarge };

// The whole file into `content` (Read); Unreadable when it cannot be opened
// or read; TooLarge when it holds more than `limit` bytes, which are then
// not read. `content` is untouched unless the file was read.
WideFileRead ReadWideNamedFileWithin(const std::u16string& path, std::string& content,
                                     std::size_t limit);

// The same; false for either failure.
inline bool ReadWideNamedFile(const std::u16string& path, std::string& content, std::size_t limit) {
  return ReadWideNamedFileWithin(path, content, limit) == WideFileRead::Read;
}

}  // namespace vc

#pragma once
// Rewriting a shared file (UserMode.INI beside the host program) so that a
// reader never sees it half written, as far as its folder allows.
#include <string>

#include "core/platform/platform.h"

namespace vc {

// Writes content to path + ".new" and moves that over path, which keeps its
// attributes and security. Where the new file cannot be created at all (an
// older program's folder under the programs folder is often read-only
// while the file in it is writable), path is rewritten in place instead:
// otherwise the content would be lost. A new file that was created but not
// written whole (a full disk) is removed and the old file stays as it is.
// A replace that fails after it removed the old file moves the new file into
// place (or writes path directly); the new file is never removed while it
// is the only copy. False when the content did not reach path.
bool WriteFileSafely(Platform& platform, const std::string& path, const std::string& content);

}  // namespace vc

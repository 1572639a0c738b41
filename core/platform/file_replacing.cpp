#include "core/platform/file_replacing.h"

namespace vc {

namespace {

// The replace failed after the old file was already gone: Windows'
// ReplaceFile does that when it cannot rename the new file into place
// (ERROR_UNABLE_TO_MOVE_REPLACEMENT). The new file is now the only copy, so
// it is moved into place, or else the content written there directly; only
// once the content is in place may the new file go. Should nothing succeed,
// the new file stays: a copy beside the name beats none.
bool PutInPlaceOfTheLostFile(Platform& platform, const std::string& path,
                             const std::string& newFile, const std::string& content) {
  if (platform.ReplaceByNewFile(path, newFile)) return true;
  if (!platform.WriteFile(path, content)) return false;
  platform.RemoveFile(newFile);
  return true;
}

}  // namespace

bool WriteFileSafely(Platform& platform, const std::string& path, const std::string& content) {
  const std::string newFile = path + ".new";
  if (platform.WriteFile(newFile, content)) {
    const bool hadOldFile = platform.FileExists(path);
    if (platform.ReplaceByNewFile(path, newFile)) return true;
    if (hadOldFile && !platform.FileExists(path))
      return PutInPlaceOfTheLostFile(platform, path, newFile, content);
    platform.RemoveFile(newFile);
    return false;
  }
  if (platform.FileExists(newFile)) {
    platform.RemoveFile(newFile);
    return false;
  }
  return platform.RewriteInPlace(path, content);
}

}  // namespace vc

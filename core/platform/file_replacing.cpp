#include "core/platform/file_replacing.h"

namespace vc {

bool WriteFileSafely(Platform& platform, const std::string& path, const std::string& content) {
  const std::string newFile = path + ".new";
  if (platform.WriteFile(newFile, content)) {
    if (platform.ReplaceByNewFile(path, newFile)) return true;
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

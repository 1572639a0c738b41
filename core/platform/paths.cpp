#include "core/platform/paths.h"

#include "core/base/strings.h"
#include "core/platform/platform.h"

namespace vc {

std::string HostProgramFolder() {
  return AddTrailingBackslash(ExtractFilePath(CurrentPlatform().HostProgramPath()));
}

std::string GetPluginTempFolder() {
  std::string folder = HostProgramFolder() + "PLUGINS\\TMP";
  CurrentPlatform().CreateDirectories(folder);
  return AddTrailingBackslash(folder);
}

bool IsDirectory(const std::string& path) { return CurrentPlatform().IsDirectory(path); }

}  // namespace vc

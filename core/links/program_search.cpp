#include "core/links/program_search.h"

#include <vector>

#include "core/base/strings.h"
#include "core/links/link_text.h"
#include "core/links/system_shell.h"
#include "core/platform/paths.h"
#include "core/platform/platform.h"

namespace vc {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "C:\...", "\\server\...", "\..." (the root of the current drive) and, for
// the POSIX build's own folders, "/...": none of them depends on the
// current folder.
bool IsAbsoluteFolder(const std::string& folder) {
  if (!folder.empty() && IsSeparator(folder[0])) return true;
  return folder.size() >= 3 && folder[1] == ':' && IsSeparator(folder[2]);
}

}  // namespace

bool IsBareProgramName(const std::string& program) {
  return program.find_first_of("\\/:") == std::string::npos;
}

std::string LocateProgram(const std::string& program) {
  if (program.empty() || !IsBareProgramName(program)) return program;
  const std::string name = LowerFileExt(program).empty() ? program + ".exe" : program;
  std::vector<std::string> folders{HostProgramFolder()};
  for (const std::string& folder : CurrentSystemShell().ProgramSearchFolders())
    folders.push_back(folder);
  Platform& platform = CurrentPlatform();
  for (const std::string& folder : folders) {
    if (!IsAbsoluteFolder(folder)) continue;
    const std::string candidate = folder + (IsSeparator(folder.back()) ? "" : "\\") + name;
    if (platform.FileExists(candidate)) return candidate;
  }
  return std::string();
}

}  // namespace vc

#include "core/links/process_start.h"

#include "core/links/system_shell.h"

namespace vc {

bool StartProcess(const std::string& commandLine) {
  if (commandLine.empty()) return false;
  return CurrentSystemShell().StartProcess(commandLine, WindowShow::Normal, false);
}

void ExecuteProcess(const std::string& command, const std::string& parameters, bool wait) {
  const std::string commandLine = parameters.empty() ? command : command + " " + parameters;
  if (commandLine.empty()) return;
  CurrentSystemShell().StartProcess(commandLine, WindowShow::Minimised, wait);
}

}  // namespace vc

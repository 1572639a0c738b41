// The POSIX stand-in for the system shell. No shell here knows Windows file
// types, and native tests and tools must never start or open anything: no
// file has an associated program, the shell answers "no association",
// nothing starts and the right Ctrl key is never down.
#include "core/links/system_shell.h"

namespace vc {

namespace {

// The shell's answer for a file type without an association.
constexpr std::intptr_t kNoAssociation = 31;

class PosixSystemShell : public SystemShell {
 public:
  std::intptr_t FindExecutable(const std::string&, std::string&) override { return kNoAssociation; }
  std::intptr_t ShellExecute(const std::string&, const std::string&) override {
    return kNoAssociation;
  }
  bool StartProcess(const std::string&, WindowShow, bool) override { return false; }
  bool RightCtrlDown() override { return false; }
  std::string SystemFolder() override { return "/usr/bin"; }
  std::vector<std::string> ProgramSearchFolders() override { return {}; }
};

}  // namespace

SystemShell& DefaultSystemShell() {
  static PosixSystemShell shell;
  return shell;
}

}  // namespace vc

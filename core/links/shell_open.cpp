#include "core/links/shell_open.h"

#include <algorithm>

#include "core/base/strings.h"
#include "core/links/command_line.h"
#include "core/links/link_text.h"
#include "core/links/process_start.h"
#include "core/links/program_list.h"
#include "core/links/system_shell.h"

namespace vc {

namespace {

const char kOpenerFilter[] = "Ausführbare Dateien|*.exe;*.com;*.bat|Alle Dateien|*.*";

// The shell's result codes. Those of a missing file or path, denied access,
// lack of memory, a bad format, a sharing or DDE failure mean failed; the
// two of an incomplete or missing association mean no program; anything
// else (success above 32 included) means opened.
int ShellOpenResult(std::intptr_t code) {
  switch (code) {
    case 0: case 2: case 3: case 5: case 8: case 11: case 26: case 28: case 29: case 30: case 32:
      return kShellFailed;
    case 27: case 31:
      return kShellNoProgram;
    default:
      return kShellOpened;
  }
}

// What the shell is given: the name in double quotes. The shell puts it
// into the command line of the program it starts, so a double quote inside
// would end the name there and let the rest become arguments. No Windows
// file name holds one, and an address writes it as "%22".
bool ShellTarget(const std::string& fileName, std::string& target) {
  std::string name = fileName;
  if (name.find('"') != std::string::npos) {
    if (!IsUrl(name)) return false;
    ReplaceNoCase(name, "\"", "%22");
  }
  target = "\"" + name + "\"";
  return true;
}

}  // namespace

std::string FindAssociatedProgram(const std::string& fileName) {
  std::string buffer(SystemShell::kFindExecutableBuffer, '\0');
  const std::intptr_t code = CurrentSystemShell().FindExecutable(fileName, buffer);
  if (code <= 32) return std::string();
  // The buffer is taken as the system left it: what stands behind a NUL
  // counts too, as blanks, and the last byte is always the end.
  buffer.resize(std::min(buffer.size(), SystemShell::kFindExecutableBuffer - 1));
  std::replace(buffer.begin(), buffer.end(), '\0', ' ');
  return Trim(buffer);
}

Opener GetOpenerForFile(const std::string& fileName, bool ask, bool onlyWithRightCtrl) {
  Opener opener;
  if (IsUrl(fileName)) return opener;
  opener.Program = ProgramList::Load(GetOpenFileExName()).Find(LowerFileExt(fileName));
  if (opener.Program.empty()) opener.Program = FindAssociatedProgram(fileName);
  AskForOpener(fileName, ask, onlyWithRightCtrl, opener);
  return opener;
}

void PresetOpenerDialog(ui::OpenDialog& dialog, const std::string& fileName,
                        const std::string& programSoFar) {
  dialog.Filter = kOpenerFilter;
  dialog.FileName = FindAssociatedProgram(fileName);
  if (dialog.FileName.empty()) dialog.InitialDir = ExtractFilePath(programSoFar);
}

void AskForOpener(const std::string& fileName, bool ask, bool onlyWithRightCtrl, Opener& opener) {
  if (!ask) return;
  if (onlyWithRightCtrl && !CurrentSystemShell().RightCtrlDown()) return;
  ui::OpenDialog dialog(nullptr, "OpenDialog");
  PresetOpenerDialog(dialog, fileName, opener.Program);
  if (!dialog.Execute()) {
    opener.Cancelled = true;
    return;
  }
  const std::string listName = GetOpenFileExName();
  ProgramList list = ProgramList::Load(listName);
  if (list.Set(LowerFileExt(fileName), dialog.FileName)) list.Save(listName);
  opener.Program = dialog.FileName;
}

int ShellOpen(const std::string& operation, const std::string& fileName, bool ask) {
  const Opener opener = GetOpenerForFile(fileName, ask, true);
  if (opener.Cancelled) return kShellOpened;
  if (!opener.Program.empty()) {
    // A listed program that cannot be found (no command line) or started
    // opened nothing.
    return StartProcess(ProgramCommandLine(opener.Program, fileName)) ? kShellOpened : kShellFailed;
  }
  std::string target;
  if (!ShellTarget(fileName, target)) return kShellFailed;
  return ShellOpenResult(CurrentSystemShell().ShellExecute(operation, target));
}

std::string GetSystemFolder() { return AddTrailingBackslash(CurrentSystemShell().SystemFolder()); }

}  // namespace vc

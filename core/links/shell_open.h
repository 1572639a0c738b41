#pragma once
// Opening a file or an address: with the program chosen for its file type
// (the program list), else the program the system associates with it,
// else through the system shell. Holding the right Ctrl key while a link is
// followed lets the user choose the program, which is then stored for the
// file type. Addresses always go to the shell.
#include <cstdint>
#include <string>

#include "core/ui/open_dialog.h"

namespace vc {

// The answers of ShellOpen.
constexpr int kShellOpened = 0;     // opened, or nothing to do
constexpr int kShellFailed = 1;     // the shell could not open it
constexpr int kShellNoProgram = 2;  // no program for this file type

// The program that opens a file, and whether the user cancelled the choice.
struct Opener {
  std::string Program;  // may be empty: the shell decides
  bool Cancelled = false;
};

// The program the system associates with the file, or "".
std::string FindAssociatedProgram(const std::string& fileName);

// The opener of a file: none for an address; else the program list's entry
// for the file's extension, else the associated program; then
// AskForOpener. The list is read anew on every call.
Opener GetOpenerForFile(const std::string& fileName, bool ask, bool onlyWithRightCtrl);

// With ask set (and, when onlyWithRightCtrl is set, only while the right
// Ctrl key is down) the user picks a program in a file dialog: a chosen
// program is stored in the program list for the file's extension and
// becomes opener.Program; cancelling sets opener.Cancelled. Otherwise
// nothing happens. A list that cannot be written loses the choice quietly.
void AskForOpener(const std::string& fileName, bool ask, bool onlyWithRightCtrl, Opener& opener);

// The file dialog of AskForOpener before it shows: programs first in its
// filter; its file name preset to the program associated with the file, or,
// when there is none, starting in the folder of programSoFar.
void PresetOpenerDialog(ui::OpenDialog& dialog, const std::string& fileName,
                        const std::string& programSoFar);

// Opens fileName (a file or an address) with operation, a shell verb:
// started with its opener's program when there is one (kShellOpened;
// kShellFailed when that program cannot be found or started), else
// performed by the system shell, whose answer gives kShellOpened,
// kShellFailed or kShellNoProgram. A cancelled choice answers kShellOpened
// and opens nothing. Every caller of this module sets ask.
int ShellOpen(const std::string& operation, const std::string& fileName, bool ask);

// The system folder, with a trailing backslash.
std::string GetSystemFolder();

}  // namespace vc

#pragma once
// Where a program named without a folder is found. The program list and
// the editor key may name a program bare ("notepad.exe", "winword"); the
// system would then look in the current folder too, which after a file
// dialog is wherever the user last picked a card, so a file dropped there
// could pass for the program. Such a name is looked for here instead, in
// the system's order but never in the current folder.
#include <string>

namespace vc {

// True when the name holds no folder and no drive.
bool IsBareProgramName(const std::string& program);

// The program as it is to be started: a path with a folder or a drive as
// it stands; a bare name looked for in the host program's folder, then in
// the shell's program folders (SystemShell::ProgramSearchFolders), with
// ".exe" added when the name has no extension, as the system adds it. A
// folder that is not an absolute path is passed over: it would name a place
// below the current folder. "" when no folder holds such a file.
std::string LocateProgram(const std::string& program);

}  // namespace vc

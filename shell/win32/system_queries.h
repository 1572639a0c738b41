#pragma once
// What the window system asks the system about: the shell's result codes
// turned into the framework's answer.
#include <cstdint>

namespace vc::win {

// ShellExecute's result: 0 opened, 1 failed, 2 no program for the type.
// The codes of a missing file, path, access, memory, sharing or DDE
// failure and of a bad format mean failed; the two "no association"
// codes mean no program; anything else (also success) means opened.
int ShellExecuteOutcome(std::intptr_t code);

}  // namespace vc::win

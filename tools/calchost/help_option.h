#pragma once
// "--help" or "-h" anywhere among a command's words prints its usage.
#include "tools/calchost/commands.h"

namespace calchost {

// Prints usage to stdout and returns true when the words ask for help; the
// command then exits with 0 and reads nothing else.
bool PrintedHelp(const Args& args, const char* usage);

}  // namespace calchost

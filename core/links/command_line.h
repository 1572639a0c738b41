#pragma once
// Command lines that start a program for a file. The program and the file
// come from outside (a link text, the program list, the settings file), so
// each goes onto the command line as exactly one argument.
#include <string>

namespace vc {

// One argument in double quotes, written so that the system's command-line
// splitter (CommandLineToArgvW, the C runtime's start-up code) hands it back
// unchanged as one argument: a double quote inside is escaped with a
// backslash, and backslashes are doubled where they stand before a double
// quote (also before the closing one). A NUL ends the argument, as it would
// end the command line.
std::string QuoteArgument(const std::string& argument);

// The command line that starts program for file: both quoted as
// QuoteArgument does, separated by a blank. A program written in double
// quotes (as a hand-edited program list may hold it) is taken without them,
// and a program named without a folder is found by LocateProgram.
// Empty, meaning nothing may be started, when the program is empty or not
// found, or when it is a batch file (".bat", ".cmd", trailing dots and
// blanks aside, as Windows reads the name) and the file holds a double
// quote, a percent sign, CR or LF: the command interpreter that runs a
// batch file splits and expands by rules of its own, under which no quoting
// keeps such a name one argument.
std::string ProgramCommandLine(const std::string& program, const std::string& file);

}  // namespace vc

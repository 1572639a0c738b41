#pragma once
// Starting programs without waiting for them (or, for ExecuteProcess, with
// waiting when asked). A program that cannot be started is ignored: nobody
// has to be told.
#include <string>

namespace vc {

// Starts the complete command line with the program's window shown
// normally and returns at once; false when nothing was started (an empty
// command line starts nothing), for a caller that reports it.
bool StartProcess(const std::string& commandLine);

// Starts command (followed by a blank and the parameters when they are not
// empty) with the program's window minimised. With wait it returns only
// when the program has ended, keeping this thread's windows painted
// meanwhile (polled every 100 ms).
void ExecuteProcess(const std::string& command, const std::string& parameters, bool wait);

}  // namespace vc

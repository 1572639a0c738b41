#pragma once
// calchost.exe, from beside the test program, as a child process: for the
// tests of what a host process sees (its settings, its memory over many
// calls, how it ends).
#include "shell/win32/win32_api.h"

#include <string>
#include <vector>

namespace vc::test {

class CalchostProcess {
 public:
  // Starts calchost.exe with these arguments; its standard output and error
  // go to one file.
  explicit CalchostProcess(const std::vector<std::string>& args);
  // Ends the process when it still runs and removes the output file.
  ~CalchostProcess();
  CalchostProcess(const CalchostProcess&) = delete;
  CalchostProcess& operator=(const CalchostProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  // Waits until it ends; false after timeoutMs (it then still runs).
  bool Wait(int timeoutMs);
  // Ends it at once, as a user ending the task would.
  void Kill();
  DWORD ExitCode() const;
  // What it printed so far.
  std::string Output() const;

 private:
  std::string outputPath_;
  HANDLE process_ = nullptr;
};

// Runs calchost.exe to its end (killed after timeoutMs, stretched by
// VC_TEST_TIME_SCALE: tests/win32/time_scale.h) and gives its exit code and
// output.
struct CalchostResult {
  DWORD exitCode = 0;
  std::string output;
};
CalchostResult RunCalchost(const std::vector<std::string>& args, int timeoutMs = 60000);

}  // namespace vc::test

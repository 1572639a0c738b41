/*
 * Starts calchost.exe from the test program's folder as a child process whose standard output and
 * error both go to a temporary file for that run, and lets a test wait for it, end it and read its
 * exit code and output. The constructor hands the child an inheritable handle to that file and
 * then closes its own copy. The destructor ends a child that still runs and deletes the file.
 * RunCalchost chains these steps: start, wait for the scaled timeout, kill on timeout, then
 * collect the exit code and the output.
 */
#include "tests/win32/calchost_process.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include "tests/win32/module_files.h"
#include "tests/win32/time_scale.h"

namespace vc::test {

namespace {

// Counts runs in this test process, so that together with the process id each CalchostProcess gets
// an output file of its own.
std::atomic<int> g_runs{0};

// Each part is quoted so spaces survive, e.g. {"run", "--card", "a b.vcf"} gives "...calchost.exe"
// "run" "--card" "a b.vcf".
std::string CommandLine(const std::vector<std::string>& args) {
  std::string line = "\"" + TestProgramFolder() + "calchost.exe\"";
  for (const std::string& arg : args) line += " \"" + arg + "\"";
  return line;
}

}  // namespace

CalchostProcess::CalchostProcess(const std::vector<std::string>& args) {
  char temp[MAX_PATH] = {};
  ::GetTempPathA(sizeof temp, temp);
  outputPath_ = std::string(temp) + "calchost-" + std::to_string(::GetCurrentProcessId()) + "-" +
                std::to_string(++g_runs) + ".txt";
  // Inheritable, so the child gets the handle through CreateProcessA's inherit flag.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  // FILE_SHARE_READ lets Output read the file while the child still writes to it.
  HANDLE output = ::CreateFileA(outputPath_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // process_ stays null, so Started() is false and RunCalchost reports DWORD(-1).
  if (output == INVALID_HANDLE_VALUE) return;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = output;
  startup.hStdError = output;
  PROCESS_INFORMATION info{};
  std::string line = CommandLine(args);
  // CreateProcessA may write into the command line, hence the mutable buffer.
  if (::CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &info)) {
    process_ = info.hProcess;
    ::CloseHandle(info.hThread);
  }
  ::CloseHandle(output);
}

CalchostProcess::~CalchostProcess() {
  if (process_) {
    // Wait(0) only polls; a child still running is terminated before its handle is closed.
    if (!Wait(0)) Kill();
    ::CloseHandle(process_);
  }
  ::DeleteFileA(outputPath_.c_str());
}

bool CalchostProcess::Wait(int timeoutMs) {
  return process_ && ::WaitForSingleObject(process_, DWORD(timeoutMs)) == WAIT_OBJECT_0;
}

void CalchostProcess::Kill() {
  if (!process_) return;
  ::TerminateProcess(process_, 1);
  ::WaitForSingleObject(process_, 5000);
}

DWORD CalchostProcess::ExitCode() const {
  // STILL_ACTIVE both when nothing started and while the child runs.
  DWORD code = STILL_ACTIVE;
  if (process_) ::GetExitCodeProcess(process_, &code);
  return code;
}

std::string CalchostProcess::Output() const {
  std::ifstream in(outputPath_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

CalchostResult RunCalchost(const std::vector<std::string>& args, int timeoutMs) {
  CalchostProcess process(args);
  CalchostResult result;
  if (!process.Started()) {
    result.exitCode = DWORD(-1);
    return result;
  }
  // E.g. the default 60000 ms with a scale of 3 waits 180000 ms.
  if (!process.Wait(timeoutMs * TimeScale())) process.Kill();
  result.exitCode = process.ExitCode();
  result.output = process.Output();
  return result;
}

}  // namespace vc::test

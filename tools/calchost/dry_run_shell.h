#pragma once
// What OpenLink would do, printed to stdout instead of done: the system is
// asked only what it knows (associations, its folder); the shell opens
// nothing, no program starts, and nobody holds the right Ctrl key.
#include <cstdio>
#include <string>

#include "core/links/system_shell.h"

namespace calchost {

class DryRunShell : public vc::SystemShell {
 public:
  explicit DryRunShell(vc::SystemShell& system) : system_(system) {}
  std::intptr_t FindExecutable(const std::string& file, std::string& buffer) override {
    return system_.FindExecutable(file, buffer);
  }
  std::intptr_t ShellExecute(const std::string& verb, const std::string& file) override {
    Print("shell: " + verb + " " + file);
    return kShellSuccess;
  }
  bool StartProcess(const std::string& commandLine, vc::WindowShow show, bool) override {
    Print((show == vc::WindowShow::Minimised ? "start minimised: " : "start: ") + commandLine);
    return true;
  }
  bool RightCtrlDown() override { return false; }
  std::string SystemFolder() override { return system_.SystemFolder(); }
  std::vector<std::string> ProgramSearchFolders() override { return system_.ProgramSearchFolders(); }

 private:
  static void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }
  // What the shell answers when it opened something.
  static constexpr std::intptr_t kShellSuccess = 42;
  vc::SystemShell& system_;  // not owned
};

}  // namespace calchost

#pragma once
// A system shell for tests: associations from a table, the shell's answer
// and the right Ctrl key as the test sets them, and a log of every call.
// It replaces the current shell while it lives.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/links/link_text.h"
#include "core/links/system_shell.h"

namespace vc::test {

class FakeSystemShell : public SystemShell {
 public:
  FakeSystemShell() : scope_(*this) {}

  // Lower-case extension with its dot: the bytes FindExecutable leaves in
  // its buffer (NULs and all) with the code findCode; 31 for any other.
  std::map<std::string, std::string> associations;
  std::intptr_t findCode = 42;
  // ShellExecute's answer (above 32: success).
  std::intptr_t shellCode = 42;
  bool rightCtrl = false;
  bool startSucceeds = true;
  std::string systemFolder = "C:\\WINDOWS\\system32";
  std::vector<std::string> programFolders;

  // "find: FILE", "shell: VERB FILE", "start: LINE", "start minimised: LINE",
  // with " (wait)" after LINE when asked to wait.
  std::vector<std::string> log;
  std::vector<std::string> LogLines(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : log)
      if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
  }

  std::intptr_t FindExecutable(const std::string& file, std::string& buffer) override {
    log.push_back("find: " + file);
    auto found = associations.find(LowerFileExt(file));
    if (found == associations.end()) return 31;
    std::copy_n(found->second.begin(), std::min(found->second.size(), buffer.size()),
                buffer.begin());
    return findCode;
  }
  std::intptr_t ShellExecute(const std::string& verb, const std::string& file) override {
    log.push_back("shell: " + verb + " " + file);
    return shellCode;
  }
  bool StartProcess(const std::string& commandLine, WindowShow show, bool wait) override {
    log.push_back(std::string(show == WindowShow::Minimised ? "start minimised: " : "start: ") +
                  commandLine + (wait ? " (wait)" : ""));
    return startSucceeds;
  }
  bool RightCtrlDown() override { return rightCtrl; }
  std::string SystemFolder() override { return systemFolder; }
  std::vector<std::string> ProgramSearchFolders() override { return programFolders; }

 private:
  ScopedSystemShell scope_;
};

}  // namespace vc::test

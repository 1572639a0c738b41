/*
 * Checks, through the fake shell's log, that ExecuteProcess starts a command minimised, joining
 * program and parameters with a space and marking a wait, while StartProcess starts it normally.
 */
#include "core/links/process_start.h"

#include <gtest/gtest.h>

#include "tests/support/fake_system_shell.h"

namespace vc {
namespace {

TEST(process_start, execute_minimises_and_waits_when_asked_start_shows_normally) {
  test::FakeSystemShell shell;
  ExecuteProcess("\"C:\\Tools\\x.exe\"", "", false);
  ExecuteProcess("prog", "-a -b", true);
  // An empty command leaves no line in the log, whichever call gets it.
  ExecuteProcess("", "", true);
  StartProcess("\"C:\\Tools\\y.exe\" \"a\"");
  StartProcess("");
  shell.startSucceeds = false;
  StartProcess("fehlt");  // ignored
  EXPECT_EQ(shell.log, (std::vector<std::string>{"start minimised: \"C:\\Tools\\x.exe\"",
                                                 "start minimised: prog -a -b (wait)",
                                                 "start: \"C:\\Tools\\y.exe\" \"a\"", "start: fehlt"}));
}

}  // namespace
}  // namespace vc

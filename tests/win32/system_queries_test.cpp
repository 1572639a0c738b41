// The shell's result codes as the framework's answer.
#include "shell/win32/system_queries.h"

#include <gtest/gtest.h>

namespace vc::win {
namespace {

TEST(system_queries, shell_results_map_to_opened_failed_or_no_program) {
  for (int failed : {0, 2, 3, 5, 8, 11, 26, 28, 29, 30, 32}) EXPECT_EQ(ShellExecuteOutcome(failed), 1) << failed;
  for (int noProgram : {27, 31}) EXPECT_EQ(ShellExecuteOutcome(noProgram), 2) << noProgram;
  for (int opened : {33, 42, 1, 4, 31337}) EXPECT_EQ(ShellExecuteOutcome(opened), 0) << opened;
}

}  // namespace
}  // namespace vc::win

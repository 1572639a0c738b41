/*
 * Checks that the guard returned by ScopeExit runs its action once when its scope ends, whether by
 * falling off the end or by an exception. With an exception, the action runs before the catch
 * handler.
 */
#include "core/base/scope_exit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vc {
namespace {

TEST(scope_exit, runs_once_when_the_scope_ends_normally_or_by_an_error) {
  std::string steps;
  {
    auto undo = ScopeExit([&steps] { steps += "undone;"; });
    steps += "done;";
  }
  EXPECT_EQ(steps, "done;undone;");

  steps.clear();
  try {
    auto undo = ScopeExit([&steps] { steps += "undone;"; });
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
    steps += "caught;";
  }
  EXPECT_EQ(steps, "undone;caught;");
}

}  // namespace
}  // namespace vc

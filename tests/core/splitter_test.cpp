#include "core/ui/splitter.h"

#include <gtest/gtest.h>

namespace vc::ui {
namespace {

TEST(SplitterX, draws_the_light_line_and_a_grip_of_twice_a_fifth_at_most_100) {
  struct Case {
    int width, height;
    Rect line, grip;
  };
  const Case cases[] = {
      {434, 5, {0, 0, 434, 1}, {167, 0, 100, 5}},  // a fifth is 86: the grip stops at 100
      {200, 5, {0, 0, 200, 1}, {60, 0, 80, 5}},    // twice a fifth
      {4, 5, {0, 0, 1, 5}, {0, 1, 4, 2}},          // upright: along the height
  };
  for (const Case& c : cases) {
    const SplitterXPicture look = SplitterXLook(c.width, c.height);
    EXPECT_EQ(look.lightLine, c.line) << c.width;
    EXPECT_EQ(look.grip, c.grip) << c.width;
  }
}

}  // namespace
}  // namespace vc::ui

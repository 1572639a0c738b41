#include "core/base/phase_marks.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(phase_marks, are_kept_only_while_recording_and_once_per_phase) {
  MarkPhaseEnd("before");
  StartPhaseMarks();
  MarkPhaseEnd("forms");
  MarkPhaseEnd("first paint");
  MarkPhaseEnd("first paint");
  const std::vector<PhaseMark> marks = TakePhaseMarks();
  MarkPhaseEnd("after");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].phase, "forms");
  EXPECT_EQ(marks[1].phase, "first paint");
  EXPECT_LE(marks[0].nanoseconds, marks[1].nanoseconds);
  EXPECT_TRUE(TakePhaseMarks().empty());
}

TEST(phase_marks, travel_as_text_and_a_broken_text_keeps_what_came_before) {
  const std::vector<PhaseMark> marks = {{"entry", 12}, {"window system closed", -3}};
  const std::string text = PhaseMarksText(marks);
  EXPECT_EQ(text, "entry=12;window system closed=-3;");
  const std::vector<PhaseMark> back = ParsePhaseMarks(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].phase, "window system closed");
  EXPECT_EQ(back[1].nanoseconds, -3);

  EXPECT_TRUE(ParsePhaseMarks("").empty());
  EXPECT_TRUE(ParsePhaseMarks("?").empty());
  EXPECT_EQ(ParsePhaseMarks("entry=12;forms=x;map=3;").size(), 1u);
  EXPECT_EQ(ParsePhaseMarks("entry=12;forms=").size(), 1u);
}

}  // namespace
}  // namespace vc

#include "core/ui/input_policy.h"

#include <gtest/gtest.h>

#include "core/ui/control.h"
#include "core/ui/types.h"

namespace vc::ui {
namespace {

TEST(input_policy, next_focus_cycles_through_the_tab_order) {
  struct Case {
    int count, current;
    bool forward;
    int next;
  };
  const Case cases[] = {
      {3, 0, true, 1},   {3, 1, true, 2},   {3, 2, true, 0},    // forward, round at the end
      {3, 0, false, 2},  {3, 2, false, 1},                      // backwards, round at the start
      {3, -1, true, 0},  {3, -1, false, 2},                     // from outside the order
      {1, 0, true, 0},   {1, 0, false, 0},  {1, -1, false, 0},  // one control keeps it
      {0, -1, true, -1}, {0, -1, false, -1},                    // nothing to focus
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextFocusIndex(c.count, c.current, c.forward), c.next)
        << c.count << " " << c.current << " " << c.forward;

  Control a(nullptr, "TControl", "a"), b(nullptr, "TControl", "b"), outside(nullptr, "TControl");
  const std::vector<Control*> order{&a, &b};
  EXPECT_EQ(NextInTabOrder(order, &a, true), &b);
  EXPECT_EQ(NextInTabOrder(order, &a, false), &b);
  EXPECT_EQ(NextInTabOrder(order, &outside, true), &a);
  EXPECT_EQ(NextInTabOrder(order, nullptr, false), &b);
  EXPECT_EQ(NextInTabOrder({}, &a, true), nullptr);
}

TEST(input_policy, the_shortcut_is_the_character_after_a_single_ampersand) {
  const std::pair<std::string, char> cases[] = {
      {"&Übernehmen", 'Ü'}, {"Über&nehmen", 'n'}, {"Schließen", 0},  {"", 0},
      {"&", 0},             {"Ende&", 0},         {"A && B", 0},     {"&&&x", 'x'},
      {"a&&b&c", 'c'},      {"&a&b", 'a'},
  };
  for (const auto& [caption, shortcut] : cases)
    EXPECT_EQ(CaptionShortcut(caption), shortcut) << caption;
}

TEST(input_policy, a_modal_loop_ends_once_the_result_is_set_and_the_close_query_allows_it) {
  struct Case {
    int result;
    bool allows;
    bool done;
    int resultAfter;
    int queries;
  };
  const Case cases[] = {
      {mrNone, true, false, mrNone, 0},      // no result: the query is not asked
      {mrOk, true, true, mrOk, 1},
      {mrCancel, true, true, mrCancel, 1},
      {mrOk, false, false, mrNone, 1},       // refused: the result is cleared
      {mrCancel, false, false, mrNone, 1},
  };
  for (const Case& c : cases) {
    int result = c.result, queries = 0;
    const bool done = ModalDone(result, [&] {
      ++queries;
      return c.allows;
    });
    EXPECT_EQ(done, c.done) << c.result << " " << c.allows;
    EXPECT_EQ(result, c.resultAfter) << c.result << " " << c.allows;
    EXPECT_EQ(queries, c.queries) << c.result << " " << c.allows;
  }
}

}  // namespace
}  // namespace vc::ui

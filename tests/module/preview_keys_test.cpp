// The preview view from the keyboard, run by the headless window system:
// the splitters stand in the tab order between their panes and move with
// Up, Down, Home and End as a drag does, and Enter follows the link at a
// pane's caret or selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/virtual_keys.h"
#include "core/ui/headless_window_system.h"
#include "core/ui/tab_walk.h"
#include "module/forms/smart_data_grid_view.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

class preview_keys : public ::testing::Test {
 protected:
  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::FakeSystemShell shell_;
  ui::Owned<TFSmartDataGridView> view_ = ui::Form::Create<TFSmartDataGridView>(nullptr);
};

TEST_F(preview_keys, each_splitter_stands_in_the_tab_order_between_its_panes) {
  TFSmartDataGridView& v = *view_;
  // The children as they are stacked: the bottom splitter after its pane.
  std::vector<ui::Control*> order(v.Children().begin(), v.Children().end());
  ASSERT_EQ(order, (std::vector<ui::Control*>{v.RTOP, v.SplitterX1, v.DataGridOrderControl,
                                              v.RBOTTOM, v.SplitterX2}));
  ui::PlaceSplittersBesidePanes(order);
  EXPECT_EQ(order, (std::vector<ui::Control*>{v.RTOP, v.SplitterX1, v.DataGridOrderControl,
                                              v.SplitterX2, v.RBOTTOM}));
  for (ui::Splitter* splitter : {v.SplitterX1, v.SplitterX2}) {
    EXPECT_TRUE(splitter->TabStop());
    EXPECT_TRUE(splitter->CanFocus());
  }
  // A hidden pane is no stop: its splitter stays where it is.
  std::vector<ui::Control*> withoutPane{v.RTOP, v.SplitterX1, v.DataGridOrderControl, v.SplitterX2};
  ui::PlaceSplittersBesidePanes(withoutPane);
  EXPECT_EQ(withoutPane.back(), v.SplitterX2);
  // A splitter that sizes nothing takes no focus.
  ui::Splitter loose(nullptr, "Lose");
  EXPECT_FALSE(loose.CanFocus());
  EXPECT_FALSE(loose.KeyDown(vk::Down, {}));
}

TEST_F(preview_keys, up_down_home_and_end_move_a_splitter_within_the_drag_limits) {
  TFSmartDataGridView& v = *view_;
  const ui::ShiftState none, ctrl{false, true, false};
  int moved = 0;
  v.SplitterX1->OnMoved = [&](ui::Splitter&) { ++moved; };
  struct Step {
    ui::Splitter* splitter;
    int key;
    bool used;
    int top, bottom;  // the panes' heights after the key
  };
  // Top 37, grid 141, bottom 50 in 238; each pane and the grid keep 30.
  const Step steps[] = {
      {v.SplitterX1, vk::Down, true, 47, 50},
      {v.SplitterX1, vk::Up, true, 37, 50},
      {v.SplitterX2, vk::Up, true, 37, 60},    // upwards: the bottom pane grows
      {v.SplitterX2, vk::Down, true, 37, 50},
      {v.SplitterX1, vk::Home, true, 30, 50},  // the pane keeps 30
      {v.SplitterX1, vk::Up, true, 30, 50},    // at the limit: used up, nothing moves
      {v.SplitterX1, vk::End, true, 148, 50},  // the grid keeps 30: 238 - 5 - 5 - 50 - 30
      {v.SplitterX2, vk::Home, true, 148, 50}, // no room left above the bottom pane
      {v.SplitterX1, vk::Left, false, 148, 50},
      {v.SplitterX1, vk::Tab, false, 148, 50},
  };
  int index = 0;
  for (const Step& s : steps) {
    EXPECT_EQ(s.splitter->KeyDown(s.key, none), s.used) << "step " << index;
    EXPECT_EQ(v.RTOP->Height(), s.top) << "step " << index;
    EXPECT_EQ(v.RBOTTOM->Height(), s.bottom) << "step " << index;
    ++index;
  }
  EXPECT_FALSE(v.SplitterX1->KeyDown(vk::Down, ctrl));
  EXPECT_EQ(moved, 4);  // Down, Up, Home, End: a key at the limit moves nothing
  EXPECT_EQ(v.DataGridOrderControl->Height(), 30);

  // The heights go to the settings as after a drag.
  EXPECT_TRUE(v.SplitterX1->KeyDown(vk::Up, none));
  EXPECT_EQ(v.RTOP->Height(), 138);
  view_.reset();
  EXPECT_NE(host_.Read("UserMode.INI").find("TopText.Height.=138\r\n"), std::string::npos);
}

TEST_F(preview_keys, enter_follows_the_link_at_the_caret_or_the_selection) {
  TFSmartDataGridView& v = *view_;
  const std::string text = "Preise: http://example.com/preise. Fragen";
  v.RTOP->SetText(text);
  struct Case {
    int start, length;
    bool followed;
  };
  // The link is [8, 33): the sentence's full stop is no part of it.
  const Case cases[] = {
      {8, 0, true},    // the caret before its first character
      {20, 0, true},   // inside
      {33, 0, true},   // just behind it
      {34, 0, false},  // behind the full stop
      {2, 0, false},   // in the plain text
      {10, 5, true},   // a selection inside the link
      {5, 5, false},   // a selection that begins before it
      {30, 6, false},  // a selection that reaches beyond it
  };
  int opened = 0;
  for (const Case& c : cases) {
    v.RTOP->SetSelection(c.start, c.length);
    EXPECT_EQ(v.RTOP->KeyDown(vk::Return, {}), c.followed) << c.start << "+" << c.length;
    if (c.followed) ++opened;
  }
  EXPECT_EQ(shell_.LogLines("shell: ").size(), std::size_t(opened));
  EXPECT_EQ(shell_.LogLines("shell: ").front(), "open \"http://example.com/preise\"");
  // Ctrl+Enter and Alt+Enter are not the link's.
  v.RTOP->SetSelection(20, 0);
  EXPECT_FALSE(v.RTOP->KeyDown(vk::Return, {false, true, false}));
  EXPECT_FALSE(v.RTOP->KeyDown(vk::Return, {false, false, true}));
  // A selection given backwards is the same selection.
  EXPECT_EQ(ui::RichEditWithLinks::LinkAtSelection(text, 30, 10), (ui::TextLink{8, 33}));
}

}  // namespace
}  // namespace vc

// The preview view as the module builds it, run by the headless window
// system: its panes, splitters and read-only grid, the fit of its columns,
// the links of its panes and the heights it leaves in the user's settings.
#include "module/forms/smart_data_grid_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/virtual_keys.h"
#include "core/ui/headless_window_system.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

class SmartDataGridViewTest : public ::testing::Test {
 protected:
  ui::Owned<TFSmartDataGridView> View() { return ui::Form::Create<TFSmartDataGridView>(nullptr); }
  std::string Settings() const { return host_.Read("UserMode.INI"); }
  // The widths of the columns in sight and their grid lines.
  static int UsedWidth(const TDataGrid& grid) {
    int used = 0;
    for (int col = 0; col < grid.ColCount(); ++col)
      if (grid.ColWidths(col) >= 0) used += grid.ColWidths(col) + grid.GridLineWidth;
    return used;
  }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::FakeSystemShell shell_;
};

TEST_F(SmartDataGridViewTest, freeing_the_view_writes_the_heights_of_the_visible_panes) {
  View().reset();
  EXPECT_EQ(Settings(),
            "[MODE]\r\nSmartDataGridInternalPreview.TopText.Height.=37\r\n"
            "SmartDataGridInternalPreview.BottomText.Height.=50\r\n\r\n");

  host_.Write("UserMode.INI", "");
  auto hidden = View();
  hidden->RTOP->SetVisible(false);
  hidden->SettingsKeySuffix = "Kunde";
  hidden.reset();
  EXPECT_EQ(Settings(), "[MODE]\r\nSmartDataGridInternalPreview.BottomText.Height.Kunde=50\r\n\r\n");
}

TEST_F(SmartDataGridViewTest, dragging_a_splitter_sizes_its_pane_within_the_least_heights) {
  auto view = View();
  EXPECT_EQ(view->SplitterX1->Neighbour(), view->RTOP);
  EXPECT_EQ(view->SplitterX2->Neighbour(), view->RBOTTOM);
  // The children fill the client area top to bottom (the border of 2 lies
  // outside it); the grid has the designed 141.
  EXPECT_EQ(view->BorderWidth(), 2);
  EXPECT_EQ(view->RTOP->Bounds(), (ui::Rect{0, 0, 438, 37}));
  EXPECT_EQ(view->SplitterX1->Bounds(), (ui::Rect{0, 37, 438, 5}));
  EXPECT_EQ(view->DataGridOrderControl->Bounds(), (ui::Rect{0, 42, 438, 141}));
  EXPECT_EQ(view->SplitterX2->Bounds(), (ui::Rect{0, 183, 438, 5}));
  EXPECT_EQ(view->RBOTTOM->Bounds(), (ui::Rect{0, 188, 438, 50}));

  EXPECT_EQ(view->SplitterX1->DragBy(20), 20);
  EXPECT_EQ(view->RTOP->Height(), 57);
  EXPECT_EQ(view->DataGridOrderControl->Top(), 62);
  EXPECT_EQ(view->SplitterX2->DragBy(-15), -15);  // upwards: the bottom pane grows
  EXPECT_EQ(view->RBOTTOM->Height(), 65);
  EXPECT_EQ(view->SplitterX1->DragBy(-100), -27);  // the pane keeps 30
  EXPECT_EQ(view->RTOP->Height(), 30);
  // Downwards until the grid keeps 30: 238 - 5 - 5 - 65 - 30.
  view->SplitterX1->DragBy(1000);
  EXPECT_EQ(view->RTOP->Height(), 133);
  EXPECT_EQ(view->DataGridOrderControl->Height(), 30);
  view.reset();
  EXPECT_NE(Settings().find("TopText.Height.=133\r\n"), std::string::npos);
  EXPECT_NE(Settings().find("BottomText.Height.=65\r\n"), std::string::npos);
}

TEST_F(SmartDataGridViewTest, the_columns_fill_the_grid_and_get_their_proportions_back) {
  auto view = View();
  TDataGrid& grid = view->DataGridOrder();
  using Widths = std::vector<int>;
  const auto widths = [&] {
    Widths w;
    for (int col = 0; col < grid.ColCount(); ++col) w.push_back(grid.ColWidths(col));
    return w;
  };
  // Narrowed until the fields hold at 15 pixels and run past the grid
  // (from 218 down: the room after the marker, "Pos." and a scroll bar's
  // width is less than ten floors), then widened again: the marker column
  // keeps its 10 pixels and the fields their designed proportions.
  const struct {
    int width;
    Widths expected;
  } sweep[] = {
      {438, {10, 29, 37, 35, 45, 39, 43, 37, 33, 37, 22, -1, -1, -1, -1, 42}},
      {300, {10, 29, 23, 22, 28, 24, 27, 23, 21, 23, 15, -1, -1, -1, -1, 26}},
      {219, {10, 29, 15, 15, 16, 15, 15, 15, 15, 15, 15, -1, -1, -1, -1, 15}},
      {218, {10, 29, 15, 15, 15, 15, 15, 15, 15, 15, 15, -1, -1, -1, -1, 15}},
      {150, {10, 29, 15, 15, 15, 15, 15, 15, 15, 15, 15, -1, -1, -1, -1, 15}},
      {68, {10, 29, 15, 15, 15, 15, 15, 15, 15, 15, 15, -1, -1, -1, -1, 15}},
      {60, {10, 29, 15, 15, 15, 15, 15, 15, 15, 15, 15, -1, -1, -1, -1, 15}},
      {150, {10, 29, 15, 15, 15, 15, 15, 15, 15, 15, 15, -1, -1, -1, -1, 15}},
      {300, {10, 29, 23, 22, 28, 24, 27, 23, 21, 23, 15, -1, -1, -1, -1, 26}},
      {438, {10, 29, 37, 35, 45, 39, 43, 37, 33, 37, 22, -1, -1, -1, -1, 42}},
      {900, {10, 29, 84, 79, 101, 89, 96, 84, 74, 82, 50, -1, -1, -1, -1, 93}},
  };
  for (const auto& step : sweep) {
    view->SetBounds(0, 0, step.width, 238);
    EXPECT_EQ(widths(), step.expected) << step.width;
  }
  // Every width on the way down to 60 and up to 900: the marker column and
  // "Pos." keep theirs, and the columns fill the grid exactly (no vertical
  // scroll bar is shown, its room stays free) unless the fields are at
  // their floor.
  std::vector<int> path;
  for (int width = 438; width >= 60; --width) path.push_back(width);
  for (int width = 61; width <= 900; ++width) path.push_back(width);
  for (int width : path) {
    view->SetBounds(0, 0, width, 238);
    ASSERT_EQ(grid.ColWidths(0), 10) << width;
    ASSERT_EQ(grid.ColWidths(1), 29) << width;
    if (width > 218)
      ASSERT_EQ(UsedWidth(grid), width - view->VerticalScrollBarWidth) << width;
    else
      ASSERT_EQ(grid.ColWidths(15), 15) << width;
  }
}

TEST_F(SmartDataGridViewTest, the_grid_is_read_only_but_sizes_and_moves) {
  auto view = View();
  TDataGrid& grid = view->DataGridOrder();
  EXPECT_TRUE(grid.GridReadOnly());
  for (TGridOption option : {TGridOption::goRowSizing, TGridOption::goColSizing,
                             TGridOption::goRowMoving, TGridOption::goColMoving,
                             TGridOption::goEditing})
    EXPECT_TRUE(grid.Options.Contains(option));
  grid.SetCells(2, 1, "7");
  ui::DataGridControl& control = *view->DataGridOrderControl;
  control.KeyDown(vk::Down, {});
  control.KeyDown(vk::Insert, {false, true, false});
  control.KeyDown(vk::Delete, {false, true, false});
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(2, 1), "7");
  control.KeyDown(vk::F2, {});
  ASSERT_NE(grid.ActiveEditor(), nullptr);
  EXPECT_TRUE(grid.ActiveEditor()->ReadOnly);
}

TEST_F(SmartDataGridViewTest, a_link_in_either_pane_opens_unless_text_is_selected) {
  auto view = View();
  view->RTOP->SetText("Preise: http://example.com/preise.");
  view->RBOTTOM->SetText("Fragen an mailto:info@example.com");
  EXPECT_EQ(view->RTOP->LinkAt(10), (ui::TextLink{8, 33}));
  EXPECT_TRUE(view->RTOP->ClickAt(10));
  EXPECT_TRUE(view->RBOTTOM->ClickAt(20));
  EXPECT_FALSE(view->RTOP->ClickAt(2));  // no link there
  view->RTOP->SetSelection(0, 6);
  EXPECT_FALSE(view->RTOP->ClickAt(10));
  EXPECT_EQ(shell_.LogLines("shell: "),
            (std::vector<std::string>{"open \"http://example.com/preise\"",
                                      "open \"mailto:info@example.com\""}));
}

}  // namespace
}  // namespace vc

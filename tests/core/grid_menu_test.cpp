// The columns' popup menus over the order-line grid: the keyboard opens the
// current column's menu at the current cell, a right click the menu of the
// column under the mouse, through the headless window system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/virtual_keys.h"
#include "core/ui/popup_menu.h"
#include "tests/core/grid_harness.h"

namespace vc {
namespace {

using test::GridHarness;

constexpr int kName = 4, kPieces = 2;

ui::UserAction Press(int key, bool shift = false, bool ctrl = false, bool alt = false) {
  ui::ShiftState state;
  state.shift = shift;
  state.ctrl = ctrl;
  state.alt = alt;
  return ui::UserAction::Press(key, state);
}

std::string At(const TRect& cell) {
  return std::to_string(cell.Left) + "," + std::to_string(cell.Bottom);
}

class GridMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Load({{"", "1", "2", "", "Mutter"}, {"", "2", "", "", "Schraube"}});
    menu.Items = {{"Kopieren", true, [this] { ++copied; }}, {"Löschen", false, nullptr}};
    h.Grid().Columns()[kName].PopupMenu = &menu;
  }

  GridHarness h;
  TPopupMenu menu{"PopupBezeichnung"};
  int copied = 0;
};

TEST_F(GridMenu, the_menu_keys_open_the_current_columns_menu_at_the_current_cell) {
  struct Case {
    const char* name;
    int col;
    std::vector<ui::UserAction> keys;
    bool opens;
  };
  const Case cases[] = {
      {"Shift+F10", kName, {Press(vk::F10, true)}, true},
      {"Applications key", kName, {Press(vk::Apps)}, true},
      {"in the cell's editor", kName, {Press(vk::F2), Press(vk::Apps)}, true},
      {"F10 alone", kName, {Press(vk::F10)}, false},
      {"Ctrl+Shift+F10", kName, {Press(vk::F10, true, true)}, false},
      {"Alt+Applications key", kName, {Press(vk::Apps, false, false, true)}, false},
      {"a column without a menu", kPieces, {Press(vk::Apps), Press(vk::F10, true)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridHarness fresh;
    fresh.Load({{"", "1", "2", "", "Mutter"}, {"", "2", "", "", "Schraube"}});
    fresh.Grid().Columns()[kName].PopupMenu = &menu;
    fresh.Grid().MoveCursor(c.col, 2);
    fresh.Run(c.keys);
    const std::vector<std::string> shown = fresh.windows.LogLines("popup: ");
    if (c.opens) {
      EXPECT_EQ(shown, std::vector<std::string>{"PopupBezeichnung at " +
                                                At(fresh.Grid().CellRect(kName, 2))});
    } else {
      EXPECT_TRUE(shown.empty()) << shown.front();
    }
  }
}

TEST_F(GridMenu, a_chosen_item_runs_and_a_menu_that_does_not_pop_up_by_itself_stays_shut) {
  h.windows.MenuChoice = 0;
  h.Grid().MoveCursor(kName, 1);
  h.Run({Press(vk::Apps)});
  EXPECT_EQ(copied, 1);

  // A disabled item chosen runs nothing; a menu only code opens stays shut.
  GridHarness other;
  other.Load({{"", "1"}});
  other.Grid().Columns()[kName].PopupMenu = &menu;
  other.windows.MenuChoice = 1;
  other.Grid().MoveCursor(kName, 1);
  other.Run({Press(vk::Apps)});
  EXPECT_EQ(other.windows.LogLines("popup: ").size(), 1u);
  menu.AutoPopup = false;
  other.Run({Press(vk::Apps)});
  EXPECT_EQ(other.windows.LogLines("popup: ").size(), 1u);
  EXPECT_EQ(copied, 1);
}

TEST_F(GridMenu, a_right_click_opens_the_menu_of_the_data_cell_under_the_mouse_at_the_mouse) {
  const TRect name = h.Grid().CellRect(kName, 2);
  const TRect pieces = h.Grid().CellRect(kPieces, 1);
  const TRect title = h.Grid().CellRect(kName, 0);
  struct Case {
    TPoint at;
    bool opens;
  };
  for (const Case& c : {Case{{name.Left + 3, name.Top + 2}, true}, Case{{pieces.Left + 3, pieces.Top + 2}, false},
                        Case{{title.Left + 3, title.Top + 2}, false}, Case{{5000, 5000}, false}}) {
    const ui::GridMenuPlace place = ui::ColumnMenuPlace(h.Grid(), c.at);
    EXPECT_EQ(place.menu, c.opens ? &menu : nullptr) << c.at.X << "," << c.at.Y;
    if (c.opens) {
      EXPECT_EQ(place.at.X, c.at.X);
      EXPECT_EQ(place.at.Y, c.at.Y);
    }
  }
  // The current cell stays where it is.
  h.Grid().MoveCursor(kPieces, 1);
  EXPECT_TRUE(h.Control().ContextMenu(TPoint{name.Left + 3, name.Top + 2}));
  EXPECT_EQ(h.windows.LogLines("popup: "),
            std::vector<std::string>{"PopupBezeichnung at " + std::to_string(name.Left + 3) + "," +
                                     std::to_string(name.Top + 2)});
  EXPECT_EQ(h.Grid().Col(), kPieces);
}

}  // namespace
}  // namespace vc

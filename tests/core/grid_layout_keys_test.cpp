// Sizing and moving the grid's columns and rows from the keyboard, through
// the headless window system as a user presses the keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/virtual_keys.h"
#include "tests/core/grid_harness.h"

namespace vc {
namespace {

using test::GridHarness;

constexpr int kPieces = 2, kName = 4, kTax = 10, kDiscount = 15;

ui::UserAction Press(int key, bool ctrl, bool alt, bool shift = true) {
  ui::ShiftState state;
  state.shift = shift;
  state.ctrl = ctrl;
  state.alt = alt;
  return ui::UserAction::Press(key, state);
}
ui::UserAction CtrlShift(int key) { return Press(key, true, false); }
ui::UserAction AltShift(int key) { return Press(key, false, true); }

void LoadThreeRows(GridHarness& h) {
  h.Load({{"", "1", "2", "", "Mutter"}, {"", "2", "", "", "Schraube"}, {"", "3", "", "", "Scheibe"}});
}

// The sizes of the grid as it was loaded.
struct Loaded {
  int nameWidth = 0;
  int rowHeight = 0;
};

TEST(grid_layout_keys, the_keys_size_and_move_the_current_column_and_row) {
  struct Case {
    const char* name;
    int col;
    std::vector<ui::UserAction> keys;
    std::function<void(TDataGrid&, const Loaded&)> check;
  };
  const Case cases[] = {
      {"Ctrl+Shift+Right widens the column", kName, {CtrlShift(vk::Right)},
       [](TDataGrid& g, const Loaded& before) { EXPECT_EQ(g.ColWidths(kName), before.nameWidth + 8); }},
      {"Ctrl+Shift+Left narrows it, never below 4", kName, std::vector<ui::UserAction>(20, CtrlShift(vk::Left)),
       [](TDataGrid& g, const Loaded&) { EXPECT_EQ(g.ColWidths(kName), 4); }},
      {"Ctrl+Shift+Down raises the row, Ctrl+Shift+Up lowers it", kName,
       {CtrlShift(vk::Down), CtrlShift(vk::Down), CtrlShift(vk::Up)},
       [](TDataGrid& g, const Loaded& before) {
         EXPECT_EQ(g.RowHeights(2), before.rowHeight + 8);
         EXPECT_EQ(g.RowHeights(1), before.rowHeight);
       }},
      {"Alt+Shift+Right moves the column and its TColumn one on", kName, {AltShift(vk::Right)},
       [](TDataGrid& g, const Loaded&) {
         EXPECT_EQ(g.Columns()[kName + 1].FieldName(), "Bezeichnung1");
         EXPECT_EQ(g.Columns()[kName].FieldName(), "Bezeichnung2");
         EXPECT_EQ(g.Cells(kName + 1, 2), "Schraube");
         EXPECT_EQ(g.Col(), kName + 1);
       }},
      {"Alt+Shift+Right passes the hidden columns", kTax, {AltShift(vk::Right)},
       [](TDataGrid& g, const Loaded&) {
         EXPECT_EQ(g.Columns()[kDiscount].FieldName(), "Steuer");
         EXPECT_EQ(g.Col(), kDiscount);
       }},
      {"Alt+Shift+Left stops at the first data column", 1, {AltShift(vk::Left)},
       [](TDataGrid& g, const Loaded&) {
         EXPECT_EQ(g.Columns()[1].FieldName(), "Pos.");
         EXPECT_EQ(g.Col(), 1);
       }},
      {"Alt+Shift+Up moves the row up as a drag does", kName, {AltShift(vk::Up)},
       [](TDataGrid& g, const Loaded&) {
         EXPECT_EQ(g.Cells(kName, 1), "Schraube");
         EXPECT_EQ(g.Cells(kName, 2), "Mutter");
         EXPECT_EQ(g.Row(), 1);
       }},
      {"Alt+Shift+Down twice: the last row stays the last", kName, {AltShift(vk::Down), AltShift(vk::Down)},
       [](TDataGrid& g, const Loaded&) {
         EXPECT_EQ(g.Cells(kName, 3), "Schraube");
         EXPECT_EQ(g.RowCount(), 4) << "no row appended";
         EXPECT_EQ(g.Row(), 3);
       }},
      {"from the cell's editor: Alt+Shift+Up moves the row", kName, {ui::UserAction::Press(vk::F2), AltShift(vk::Up)},
       [](TDataGrid& g, const Loaded&) { EXPECT_EQ(g.Cells(kName, 1), "Schraube"); }},
      {"in the editor Ctrl+Shift+Right stays the editor's", kName, {ui::UserAction::Press(vk::F2), CtrlShift(vk::Right)},
       [](TDataGrid& g, const Loaded& before) { EXPECT_EQ(g.ColWidths(kName), before.nameWidth); }},
  };
  Loaded loaded;
  {
    GridHarness reference;
    LoadThreeRows(reference);
    loaded = {reference.Grid().ColWidths(kName), reference.Grid().RowHeights(2)};
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridHarness h;
    LoadThreeRows(h);
    h.Grid().MoveCursor(c.col, 2);
    h.Run(c.keys);
    c.check(h.Grid(), loaded);
  }
}

TEST(grid_layout_keys, without_the_option_the_keys_do_what_they_did_before) {
  struct Case {
    const char* name;
    TGridOption option;
    ui::UserAction key;
    int col, row;  // where the cursor ends
  };
  const Case cases[] = {
      {"Alt+Shift+Right moves the cursor", TGridOption::goColMoving, AltShift(vk::Right), kName + 1, 2},
      {"Alt+Shift+Up moves the cursor", TGridOption::goRowMoving, AltShift(vk::Up), kName, 1},
      {"Ctrl+Shift+Down scrolls, the cursor stays", TGridOption::goRowSizing, CtrlShift(vk::Down), kName, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridHarness h;
    LoadThreeRows(h);
    h.Grid().Options.Exclude(c.option);
    h.Grid().MoveCursor(kName, 2);
    const std::string first = h.Grid().Columns()[kName].FieldName();
    const int height = h.Grid().RowHeights(2);
    h.Run({c.key});
    EXPECT_EQ(h.Grid().Col(), c.col);
    EXPECT_EQ(h.Grid().Row(), c.row);
    EXPECT_EQ(h.Grid().Columns()[kName].FieldName(), first);
    EXPECT_EQ(h.Grid().RowHeights(2), height);
  }
  // The read-only grid takes the options out: nothing is sized or moved.
  GridHarness h;
  LoadThreeRows(h);
  h.Grid().SetGridReadOnly(true);
  h.Grid().MoveCursor(kPieces, 2);
  const int width = h.Grid().ColWidths(kPieces);
  h.Run({CtrlShift(vk::Right), AltShift(vk::Up)});
  EXPECT_EQ(h.Grid().ColWidths(kPieces), width);
  EXPECT_EQ(h.Grid().Cells(kName, 2), "Schraube");
}

}  // namespace
}  // namespace vc

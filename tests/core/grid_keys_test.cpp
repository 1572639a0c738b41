// The order-line grid driven by the keyboard through the headless window
// system, as a user works in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/virtual_keys.h"
#include "tests/core/grid_harness.h"

namespace vc {
namespace {

using test::CtrlKey;
using test::GridHarness;
using test::Key;
using test::Type;

// A row line of the stream: 16 cells and an empty second line.
std::string Line(std::vector<std::string> cells) {
  cells.resize(16);
  std::string line;
  for (const std::string& cell : cells) line += "\"" + cell + "\",";
  return line + "\"\",";
}

TEST(grid_keys, a_keyboard_walk_types_an_order_line_into_the_stream) {
  GridHarness h;
  h.Load({{"", "1"}});
  // The host gives "Rabatt" its pick list as the editor opens.
  h.Grid().OnBeforeComboEditorSettings = [](TDataGrid& grid, int col, int, TI_InplaceComboEdit& editor) {
    if (grid.Columns()[col].FieldName() == "Rabatt") editor.Items = {"3 %", "5 %"};
  };
  h.Run({Key(vk::Return), Type("2.5"), Key(vk::Return), Key(vk::Return), Type("Schraube M4"),
         Key(vk::Return), Key(vk::Return), Key(vk::Return), Type("A-17"), Key(vk::Return),
         Key(vk::Return), Type("0,5"), Key(vk::Return), Type("1"), Key(vk::Return), Type("3"),
         Key(vk::Return)});
  EXPECT_EQ(h.SavedRows(), (std::vector<std::string>{
                               Line({"", "1", "2,5", "", "Schraube M4", "", "", "A-17", "",
                                     "0,5", "16 %%", "", "", "", "", "3 %%"}),
                               Line({})}));
  EXPECT_EQ(h.Grid().Row(), 2);  // Enter in "Rabatt" appended a row
  EXPECT_EQ(h.Grid().Col(), 1);
}

TEST(grid_keys, enter_and_the_arrows_walk_the_navigable_columns) {
  const struct {
    int key;
    int fromCol;
    int toCol;
  } cases[] = {
      {vk::Return, 1, 2},  {vk::Return, 9, 10}, {vk::Return, 10, 15},  // over the hidden ones
      {vk::Right, 10, 15}, {vk::Right, 3, 4},   {vk::Left, 15, 10},
      {vk::Left, 2, 1},    {vk::Left, 1, 1},    {vk::End, 3, 15},
      {vk::Home, 7, 1},    {vk::Tab, 2, 2},  // no goTabs: Tab is the form's
  };
  for (const auto& c : cases) {
    GridHarness h;
    h.Load({{"", "1"}, {"", "2"}});
    h.Grid().MoveCursor(c.fromCol, 1);
    h.Run({Key(c.key)});
    EXPECT_EQ(h.Grid().Col(), c.toCol) << c.key << " from " << c.fromCol;
    EXPECT_EQ(h.Grid().Row(), 1) << c.key << " from " << c.fromCol;
    EXPECT_EQ(h.Grid().RowCount(), 3);
  }
}

TEST(grid_keys, the_current_cell_stays_in_sight) {
  GridHarness h;
  TDataGrid& grid = h.Grid();
  grid.SetRowCount(201);
  grid.SetClientSize(300, 18 * 11);  // the title row and ten rows
  EXPECT_EQ(grid.VisibleRowCount(), 10);
  EXPECT_EQ(grid.MaxTopRow(), 191);
  h.Run({CtrlKey(vk::End)});
  EXPECT_EQ(grid.Row(), 200);
  EXPECT_EQ(grid.TopRow(), 191);
  EXPECT_FALSE(grid.CellRect(grid.Col(), 200).Empty());
  EXPECT_EQ(grid.Col(), 15);
  EXPECT_GE(grid.LeftCol(), 2);  // "Rabatt" scrolled into sight
  h.Run({Key(vk::Prior), Key(vk::Up)});
  EXPECT_EQ(grid.Row(), 189);
  EXPECT_EQ(grid.TopRow(), 181);
  h.Run({CtrlKey(vk::Home)});
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(grid.LeftCol(), 1);
  h.Run({CtrlKey(vk::Down), CtrlKey(vk::Down)});  // scrolls, the cursor stays
  EXPECT_EQ(grid.TopRow(), 3);
  EXPECT_EQ(grid.Row(), 1);
}

TEST(grid_keys, enter_and_down_at_the_end_append_and_enter_in_a_middle_row_inserts) {
  const struct {
    const char* what;
    int key;
    int col, row;
    bool insertOption;
    int rowCount, toCol, toRow;
  } cases[] = {
      {"Enter in Rabatt, last row", vk::Return, 15, 2, true, 4, 1, 3},
      {"Down in the last row", vk::Down, 5, 2, true, 4, 5, 3},
      {"Down in a middle row", vk::Down, 5, 1, true, 3, 5, 2},
      {"Enter in Rabatt, middle row", vk::Return, 15, 1, true, 4, 1, 2},
      {"the same without dgoInsertRow", vk::Return, 15, 1, false, 3, 1, 2},
  };
  for (const auto& c : cases) {
    GridHarness h;
    h.Load({{"", "1", "", "", "erste"}, {"", "2", "", "", "zweite"}});
    if (!c.insertOption) h.Grid().DataGridOptions.Exclude(TDataGridOption::dgoInsertRow);
    h.Grid().MoveCursor(c.col, c.row);
    h.Run({Key(c.key)});
    EXPECT_EQ(h.Grid().RowCount(), c.rowCount) << c.what;
    EXPECT_EQ(h.Grid().Col(), c.toCol) << c.what;
    EXPECT_EQ(h.Grid().Row(), c.toRow) << c.what;
    EXPECT_EQ(h.Grid().Cells(4, h.Grid().RowCount() - 1), c.rowCount == 4 && c.row == 2 ? "" : "zweite")
        << c.what;
  }
}

TEST(grid_keys, ctrl_insert_moves_the_rows_down_without_cell_write_events) {
  GridHarness h;
  h.Load({{"", "1", "", "", "eins"}, {"t", "2", "", "", "zwei"}, {"", "3", "", "", "drei"}});
  h.Grid().SetRowHeights(2, 30);
  std::vector<std::string> events;
  h.Grid().OnAfterCellWrite = [&](T_CustomGrid&, int col, int row, const std::string&) {
    events.push_back("write " + std::to_string(col) + "," + std::to_string(row));
  };
  h.Grid().BeforeInsert = [&](TDataGrid&) { events.push_back("before insert"); };
  h.Grid().AfterInsert = [&](TDataGrid&) { events.push_back("after insert"); };
  h.Grid().MoveCursor(4, 2);
  h.Run({CtrlKey(vk::Insert)});
  EXPECT_EQ(events, (std::vector<std::string>{"before insert", "after insert"}));
  EXPECT_EQ(h.SavedRows(), (std::vector<std::string>{Line({"", "1", "", "", "eins"}), Line({}),
                                                    Line({"t", "2", "", "", "zwei"}),
                                                    Line({"", "3", "", "", "drei"})}));
  EXPECT_EQ(h.Grid().RowHeights(2), 17);
  EXPECT_EQ(h.Grid().RowHeights(3), 30);  // the height moved with its row
  EXPECT_EQ(h.Grid().Col(), 4);
  EXPECT_EQ(h.Grid().Row(), 2);
}

TEST(grid_keys, ctrl_delete_removes_a_row_or_empties_the_last_one_left) {
  const struct {
    const char* what;
    int rows;
    int rowCountMin;
    int deleteRow;
    std::vector<std::string> expected;
    int toRow;
  } cases[] = {
      {"a middle row", 3, 0, 2, {Line({"", "1", "", "", "r1"}), Line({"t", "3", "", "", "r3"})}, 1},
      {"the first row", 3, 0, 1, {Line({"t", "2", "", "", "r2"}), Line({"t", "3", "", "", "r3"})}, 1},
      {"the only row", 1, 0, 1, {Line({""})}, 1},
      {"RowCountMin holds the count", 2, 3, 2, {Line({"", "1", "", "", "r1"}), Line({"t"})}, 1},
  };
  for (const auto& c : cases) {
    GridHarness h;
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= c.rows; ++r)
      rows.push_back({r == 1 ? "" : "t", std::to_string(r), "", "", "r" + std::to_string(r)});
    h.Load(rows);
    h.Grid().SetRowCountMin(c.rowCountMin);
    int beforeDelete = 0;
    h.Grid().BeforeDelete = [&](TDataGrid&) { ++beforeDelete; };
    h.Grid().MoveCursor(4, c.deleteRow);
    h.Run({CtrlKey(vk::Delete)});
    EXPECT_EQ(h.SavedRows(), c.expected) << c.what;
    EXPECT_EQ(beforeDelete, 1) << c.what;
    EXPECT_EQ(h.Grid().Row(), c.toRow) << c.what;
    EXPECT_EQ(h.Grid().Col(), 4) << c.what;
  }
}

TEST(grid_keys, the_read_only_grid_appends_inserts_and_deletes_nothing_and_edits_nothing) {
  const struct {
    const char* what;
    std::vector<ui::UserAction> actions;
    int col, row;
  } cases[] = {
      {"Enter in the last column", {Key(vk::Return)}, 1, 1},
      {"Enter in a middle column walks on", {Key(vk::Return)}, 3, 2},
      {"Down in the last row", {Key(vk::Down)}, 2, 2},
      {"Ctrl+Insert", {CtrlKey(vk::Insert)}, 2, 2},
      {"Ctrl+Delete", {CtrlKey(vk::Delete)}, 2, 2},
      {"typing", {Type("99"), Key(vk::Back), Key(vk::Delete)}, 2, 2},
      {"F2, typing, Enter", {Key(vk::F2), Type("x"), Key(vk::Return)}, 3, 2},
      {"F8 and the second line", {Key(vk::F2), Key(vk::F8), Type("x"), Key(vk::Escape)}, 2, 2},
  };
  for (const auto& c : cases) {
    GridHarness h;
    h.Grid().UseSecondLine = true;
    h.Load({{"", "1", "7"}, {"", "2", "8"}});
    h.Grid().SetGridReadOnly(true);
    const std::vector<std::string> before = h.SavedRows();
    h.Grid().MoveCursor(c.actions.front().key == vk::Return && c.col == 1 ? 15 : 2, 2);
    h.Run(c.actions);
    EXPECT_EQ(h.SavedRows(), before) << c.what;
    EXPECT_EQ(h.Grid().RowCount(), 3) << c.what;
    EXPECT_EQ(h.Grid().Col(), c.col) << c.what;
    EXPECT_EQ(h.Grid().Row(), c.row) << c.what;
    if (TInplaceEdit* editor = h.Grid().ActiveEditor()) {
      EXPECT_TRUE(editor->ReadOnly) << c.what;
    }
  }
}

}  // namespace
}  // namespace vc

// A row's or a column's cells as a list (the grid's Rows and Cols): read,
// written through the grid's write hooks, taken as a whole, cleared at once.
#include "core/grid/string_grid_strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid/data_grid.h"
#include "core/grid/grid_error.h"
#include "tests/core/grid_harness.h"
#include "tests/support/expect_error.h"

namespace vc {
namespace {

using Strings = std::vector<std::string>;

TEST(string_grid_strings, rows_and_columns_read_and_write_through_the_grid) {
  TDataGrid grid;  // 5 columns, 5 rows
  std::vector<std::string> writes;
  grid.OnAfterCellWrite = [&](T_CustomGrid&, int col, int row, const std::string&) {
    writes.push_back(std::to_string(col) + "," + std::to_string(row));
  };
  T_StringGridStrings row = grid.Rows(2);
  T_StringGridStrings col = grid.Cols(3);
  EXPECT_EQ(row.Count(), 5);
  EXPECT_EQ(col.Count(), 5);

  row.SetStrings(3, "Mutter");
  EXPECT_EQ(grid.Cells(3, 2), "Mutter");
  EXPECT_EQ(col.Strings(2), "Mutter");
  EXPECT_EQ(row.List(), (Strings{"", "", "", "Mutter", ""}));
  EXPECT_EQ(row.Strings(5), "");  // outside reads empty
  row.SetObjects(1, &grid);
  EXPECT_EQ(grid.Objects(1, 2), &grid);

  col.Assign({"Titel", "a", "b"});  // the rest of the column is emptied
  EXPECT_EQ(col.List(), (Strings{"Titel", "a", "b", "", ""}));
  EXPECT_EQ(writes, (Strings{"3,2", "3,0", "3,1", "3,2", "3,3", "3,4"}));

  // The count follows the grid.
  grid.SetColCount(7);
  EXPECT_EQ(row.Count(), 7);
  EXPECT_EQ(grid.Rows(2).List().size(), 7u);
}

TEST(string_grid_strings, a_write_outside_the_line_is_refused_and_changes_nothing) {
  TDataGrid grid;
  grid.Rows(1).Assign({"t", "1"});
  const auto refused = [&](auto action) {
    test::ExpectError<EInvalidGridOperation>(action, kGridIndexOutOfRange);
  };
  refused([&] { grid.Rows(1).SetStrings(5, "x"); });
  refused([&] { grid.Rows(1).SetStrings(-1, "x"); });
  refused([&] { grid.Cols(1).SetObjects(5, &grid); });
  refused([&] { grid.Rows(9).SetStrings(0, "x"); });  // a row the grid does not have
  refused([&] { grid.Cols(-2).Assign({}); });
  refused([&] { grid.Rows(1).Assign({"a", "b", "c", "d", "e", "f"}); });
  EXPECT_EQ(grid.Rows(1).List(), (Strings{"t", "1", "", "", ""}));
  EXPECT_EQ(grid.Store().RowsHeld(), 1u);
  grid.Rows(9).Clear();  // nothing to clear
  EXPECT_EQ(grid.Cols(7).Strings(1), "");
}

TEST(string_grid_strings, clear_empties_the_line_at_once_without_write_events) {
  TDataGrid grid;
  grid.UseSecondLine = true;
  for (int r = 0; r < 3; ++r) grid.Rows(r).Assign({"t", "1", "2", "3", "4"});
  grid.SetCells(kSecondLineColumn, 1, "Hinweis");
  grid.SetCells(kSecondLineColumn, 2, "bleibt");
  grid.SetObjects(2, 1, &grid);
  grid.SetObjects(2, 2, &grid);
  int writes = 0;
  grid.OnAfterCellWrite = [&](T_CustomGrid&, int, int, const std::string&) { ++writes; };

  grid.Rows(1).Clear();
  EXPECT_EQ(grid.Rows(1).List(), (Strings{"", "", "", "", ""}));
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 1), "");
  EXPECT_EQ(grid.Objects(2, 1), nullptr);
  grid.Cols(2).Clear();
  EXPECT_EQ(grid.Cols(2).List(), (Strings{"", "", "", "", ""}));
  EXPECT_EQ(grid.Objects(2, 2), nullptr);
  EXPECT_EQ(grid.Rows(2).List(), (Strings{"t", "1", "", "3", "4"}));
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 2), "bleibt");  // a column has no second line
  EXPECT_EQ(writes, 0);
}

// An editor over a cleared cell shows it empty, so that leaving the editor
// does not write the old text back.
TEST(string_grid_strings, an_editor_over_a_cleared_line_shows_it_empty) {
  for (bool clearRow : {true, false}) {
    test::GridHarness h;
    h.Load({{"", "1", "", "", "Mutter"}});
    TDataGrid& grid = h.Grid();
    grid.MoveCursor(4, 1);
    grid.ShowEditor();
    ASSERT_EQ(grid.ActiveEditor()->Text(), "Mutter");
    if (clearRow)
      grid.Rows(1).Clear();
    else
      grid.Cols(4).Clear();
    EXPECT_EQ(grid.ActiveEditor()->Text(), "") << clearRow;
    grid.HideEditor();
    EXPECT_EQ(grid.Cells(4, 1), "") << clearRow;
  }
}

}  // namespace
}  // namespace vc

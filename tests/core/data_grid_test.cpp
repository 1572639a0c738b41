#include "core/grid/data_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid/grid_error.h"
#include "core/grid/line_kind.h"
#include "tests/support/expect_error.h"

namespace vc {
namespace {

std::vector<std::string> FieldNames(const TDataGrid& grid) {
  std::vector<std::string> names;
  for (int i = 0; i < grid.Columns().Count(); ++i) names.push_back(grid.Columns()[i].FieldName());
  return names;
}

TEST(data_grid, starts_with_five_named_columns_and_17_pixel_rows) {
  TDataGrid grid;
  EXPECT_EQ(FieldNames(grid),
            (std::vector<std::string>{"TColumn-1", "TColumn-2", "TColumn-3", "TColumn-4",
                                      "TColumn-5"}));
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.RowHeights(4), 17);
  EXPECT_TRUE(grid.Options.Contains(TGridOption::goEditing));
  EXPECT_TRUE(grid.Options.Contains(TGridOption::goColSizing));
  EXPECT_TRUE(grid.MarkerFontStyle.Contains(TFontStyle::fsBold));
  EXPECT_EQ(grid.MaxSecondHeight(), 100);
}

TEST(data_grid, special_columns_and_cells_never_written) {
  TDataGrid grid;
  grid.SetCells(kNoColumn, 1, "x");
  EXPECT_EQ(grid.Cells(kNoColumn, 1), "");
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 1), "");
  grid.SetCells(1, -1, "x");
  grid.SetCells(-3, 1, "x");
  EXPECT_EQ(grid.Store().RowsHeld(), 0u);

  grid.SetCells(4, 3, "x");
  grid.SetObjects(2, 3, &grid);
  EXPECT_EQ(grid.Store().RowsHeld(), 1u);
  EXPECT_EQ(grid.Objects(2, 3), &grid);
  grid.SetCells(4, 3, "");
  grid.SetObjects(2, 3, nullptr);
  EXPECT_EQ(grid.Store().RowsHeld(), 0u);  // emptied cells give their memory back
}

TEST(data_grid, keeps_a_second_line_only_with_use_second_line) {
  TDataGrid grid;
  grid.UseSecondLine = true;
  grid.SetRowHeights(1, 40);
  grid.SetCells(kSecondLineColumn, 1, "eins\nzwei\r\n");
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 1), "eins\r\nzwei");
  EXPECT_EQ(grid.RowHeights(1), 40);
  grid.SetCells(kSecondLineColumn, 1, "");
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 1), "");
  EXPECT_EQ(grid.RowHeights(1), 17);  // an emptied second line gives the row its height back

  grid.SetCells(kSecondLineColumn, 2, "alt");
  grid.UseSecondLine = false;
  grid.SetRowHeights(2, 40);
  grid.SetRowHeights(3, 40);
  grid.SetCells(kSecondLineColumn, 3, "eins\nzwei");
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 3), "");
  EXPECT_EQ(grid.RowHeights(3), 17);
  grid.SetCells(kSecondLineColumn, 2, "neu");  // dropped; the earlier text stays
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 2), "alt");
  EXPECT_EQ(grid.RowHeights(2), 17);

  grid.Rows(2).Clear();
  EXPECT_EQ(grid.Cells(kSecondLineColumn, 2), "");
}

TEST(data_grid, row_and_column_counts_follow_their_rules) {
  TDataGrid grid;
  for (int count : {0, 1, -5}) {
    grid.SetRowCount(count);
    EXPECT_EQ(grid.RowCount(), 2) << count;
    EXPECT_EQ(grid.FixedRows(), 1) << count;
  }
  grid.SetRowCount(6);
  grid.SetFixedRows(3);
  grid.SetRowCount(3);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_THROW(grid.SetFixedRows(3), EInvalidGridOperation);

  grid.SetColCount(0);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_THROW(grid.SetColWidths(1, 20), EInvalidGridOperation);

  test::ExpectError<EInvalidGridOperation>([&] { grid.MoveCursor(0, 3); },
                                           "Gitterindex außerhalb des zulässigen Bereichs");
}

TEST(data_grid, shrinking_forgets_the_cells_outside) {
  TDataGrid grid;
  grid.SetCells(1, 4, "row 4");
  grid.SetCells(4, 1, "col 4");
  grid.SetRowCount(3);
  grid.SetColCount(3);
  grid.SetRowCount(5);
  grid.SetColCount(5);
  EXPECT_EQ(grid.Cells(1, 4), "");
  EXPECT_EQ(grid.Cells(4, 1), "");
}

TEST(data_grid, columns_and_col_count_stay_equal) {
  TDataGrid grid;
  grid.SetColCount(16);
  ASSERT_EQ(grid.Columns().Count(), 16);
  EXPECT_EQ(grid.Columns()[15].FieldName(), "TColumn-16");
  grid.SetColCount(14);
  EXPECT_EQ(grid.Columns().Count(), 14);
  EXPECT_EQ(grid.Columns()[13].FieldName(), "TColumn-14");

  TColumn& added = grid.Columns().Add();
  EXPECT_EQ(grid.ColCount(), 15);
  EXPECT_EQ(added.FieldName(), "TColumn-15");
  EXPECT_EQ(added.InternalCol(), 14);
  grid.Columns().Delete(0);
  EXPECT_EQ(grid.ColCount(), 14);
  EXPECT_EQ(grid.Columns()[0].FieldName(), "TColumn-2");
}

TEST(data_grid, bounded_settings) {
  TDataGrid grid;
  const std::pair<int, int> heights[] = {{20, 50}, {500, 100}, {70, 70}};
  for (auto [set, stored] : heights) {
    grid.SetMaxSecondHeight(set);
    EXPECT_EQ(grid.MaxSecondHeight(), stored) << set;
  }
  grid.SetRowCountMin(-3);
  EXPECT_EQ(grid.RowCountMin(), 0);
  grid.SetRowCountMin(8);
  EXPECT_EQ(grid.RowCount(), 8);
  grid.SetRowCountMin(3);
  EXPECT_EQ(grid.RowCount(), 8);

  grid.SetSecondLine(true);
  EXPECT_EQ(grid.RowHeights(0), 17);
  EXPECT_EQ(grid.RowHeights(7), 34);
  grid.SetSecondLine(false);
  EXPECT_EQ(grid.RowHeights(7), 17);
}

TEST(data_grid, line_kind_comes_from_the_marker_cell) {
  struct Case {
    const char* marker;
    char kind;
    const char* letter;
    bool highlighted;
    TMarkLine mark;
  };
  const Case cases[] = {
      {"", kOrdinaryLine, "", false, TMarkLine::None},
      {" t", kOrdinaryLine, "", false, TMarkLine::None},
      {"*", '*', "S", false, TMarkLine::None},
      {"dh", 'd', "D", true, TMarkLine::None},
      {"t-p", 't', "Z", false, TMarkLine::Red},
      {"-hg", '-', "-", true, TMarkLine::Green},
      {"a", 'a', "A", false, TMarkLine::None},
      {"T", 'T', "", false, TMarkLine::None},  // compared exactly
  };
  TDataGrid grid;
  for (const auto& c : cases) {
    grid.SetCells(0, 1, c.marker);
    EXPECT_EQ(grid.LineKind(1), c.kind) << c.marker;
    EXPECT_EQ(LineKindLetter(c.kind), c.letter) << c.marker;
    EXPECT_EQ(MarkerHighlighted(c.marker), c.highlighted) << c.marker;
    EXPECT_EQ(MarkLineOf(c.marker), c.mark) << c.marker;
  }
  EXPECT_TRUE(ShowsDisplayMasks(kOrdinaryLine) && ShowsDisplayMasks('d') && !ShowsDisplayMasks('t'));
  EXPECT_TRUE(OverridesReadOnly('a') && OverridesReadOnly('-') && !OverridesReadOnly('t'));
  EXPECT_TRUE(UsesPlainTextEditor('t') && !UsesPlainTextEditor('*'));
  EXPECT_TRUE(UsesMarkerFontStyle('-') && !UsesMarkerFontStyle('a'));
}

TEST(data_grid, a_cell_write_runs_its_hooks_in_order) {
  TDataGrid grid;
  grid.SetColCount(3);
  grid.Columns()[1].NumericKind = TEditDataType_::deFloat;
  grid.Columns()[2].NumericKind = TEditDataType_::deInteger;
  std::vector<std::string> calls;
  grid.OnBeforeSetcell = [&](TDataGrid& sender, int col, int, std::string& value,
                             const std::string& field) {
    calls.push_back("before " + field + " sees '" + sender.Cells(col, 1) + "'");
    value = "1,5";
  };
  grid.OnAfterCellWrite = [&](T_CustomGrid& sender, int col, int row, const std::string& field) {
    calls.push_back("after " + field + " sees '" +
                    static_cast<TDataGrid&>(sender).Cells(col, row) + "'");
  };
  grid.SetCells(1, 1, "x");
  grid.SetCells(2, 1, "7");
  grid.SetCells(0, 1, "t");  // the marker column: deCurrency, but no after-write event
  EXPECT_EQ(calls, (std::vector<std::string>{"before TColumn-2 sees ''",
                                             "after TColumn-2 sees '1,5'",
                                             "after TColumn-3 sees '7'", "before TColumn-1 sees ''"}));
  EXPECT_EQ(grid.Cells(1, 1), "1,5");

  calls.clear();
  grid.SuppressCellEvents(true);
  grid.SetCells(1, 1, "2");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(grid.Cells(1, 1), "2");
  grid.SuppressCellEvents(false);

  grid.BeginLoading();
  grid.SetCells(1, 1, "3");
  grid.EndLoading(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"before TColumn-2 sees '2'"}));
}

class EditingGrid : public TDataGrid {
 public:
  void HideEditor() override { ++hidden; }
  int hidden = 0;
};

TEST(data_grid, loading_brackets_quiet_the_grid) {
  EditingGrid grid;
  int heightEvents = 0;
  grid.OnUserHeigth = [&](T_CustomGrid&) { ++heightEvents; };
  grid.SetRowCount(8);
  EXPECT_EQ(heightEvents, 1);

  grid.MoveCursor(3, 6);
  grid.EndLoading(true);  // not loading: nothing happens
  EXPECT_EQ(grid.Row(), 6);

  grid.hidden = 0;  // moving the cursor commits the editor too
  grid.BeginLoading();
  EXPECT_EQ(grid.hidden, 1);
  EXPECT_TRUE(grid.Loading());
  EXPECT_FALSE(grid.CellInvalidation());
  grid.SetRowCount(9);
  EXPECT_EQ(heightEvents, 1);
  grid.EndLoading(true);
  EXPECT_FALSE(grid.Loading());
  EXPECT_TRUE(grid.CellInvalidation());
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);

  std::string stream;
  grid.BeginLoading();
  EXPECT_TRUE(grid.SaveToStream(stream));
  EXPECT_FALSE(grid.Loading());  // saving ends the loading state
}

TEST(data_grid, cells_stay_put_through_edits_and_moves_of_rows_and_columns) {
  // Cells of many lengths share each row's storage: a cell that grows or
  // shrinks, rows inserted, deleted and moved, columns moved and added after
  // the rows were filled must leave every other cell as it was.
  using Model = std::vector<std::vector<std::string>>;  // per row: cells, then the second line
  TDataGrid grid;
  grid.UseSecondLine = true;
  grid.DataGridOptions = {TDataGridOption::dgoAppendRow, TDataGridOption::dgoInsertRow,
                          TDataGridOption::dgoDeleteRow};
  grid.SetColCount(16);
  grid.SetRowCount(7);
  Model model(7, std::vector<std::string>(17));
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 16; ++col) {
      model[row][col] = std::string(std::size_t((col * 7 + row * 3) % 13), char('a' + col)) +
                        std::to_string(row);
      grid.SetCells(col, row, model[row][col]);
    }
    model[row][16] = "zweite " + std::to_string(row);
    grid.SetCells(kSecondLineColumn, row, model[row][16]);
  }
  auto expectModel = [&](const std::string& step) {
    ASSERT_EQ(grid.RowCount(), int(model.size())) << step;
    for (int row = 0; row < grid.RowCount(); ++row) {
      const int cols = int(model[row].size()) - 1;
      ASSERT_EQ(grid.ColCount(), cols) << step;
      for (int col = 0; col < cols; ++col)
        ASSERT_EQ(grid.Cells(col, row), model[row][col]) << step << ": " << col << "," << row;
      ASSERT_EQ(grid.Cells(kSecondLineColumn, row), model[row][cols]) << step << ": row " << row;
    }
  };
  auto set = [&](int col, int row, const std::string& text) {
    grid.SetCells(col, row, text);
    model[row][col == kSecondLineColumn ? model[row].size() - 1 : std::size_t(col)] = text;
  };

  set(7, 2, std::string(20000, 'L'));
  set(8, 2, std::string("mit\0NUL", 7));
  expectModel("a cell grown long, one with a NUL");
  set(7, 2, "kurz");
  set(0, 2, "");
  set(15, 2, "");
  set(kSecondLineColumn, 2, "");
  set(3, 2, "länger als vorher");
  expectModel("cells shrunk, emptied and grown");

  grid.InsertRow(2, false);
  model.insert(model.begin() + 2, std::vector<std::string>(17));
  expectModel("a row inserted");
  grid.DeleteRow(4, false);
  model.erase(model.begin() + 4);
  expectModel("a row deleted");
  grid.RowMoved(1, 5);
  auto row = model[1];
  model.erase(model.begin() + 1);
  model.insert(model.begin() + 5, row);
  expectModel("a row moved down");
  grid.RowMoved(5, 2);
  row = model[5];
  model.erase(model.begin() + 5);
  model.insert(model.begin() + 2, row);
  expectModel("a row moved up");
  grid.ColumnMoved(2, 10);
  for (auto& cells : model) {
    const std::string moved = cells[2];
    cells.erase(cells.begin() + 2);
    cells.insert(cells.begin() + 10, moved);
  }
  expectModel("a column moved");

  grid.SetColCount(18);
  for (auto& cells : model) cells.insert(cells.end() - 1, 2, std::string());
  for (int r = 1; r < grid.RowCount(); ++r) set(17, r, "neu " + std::to_string(r));
  set(16, 3, "auch");
  expectModel("columns added after the rows");

  std::string saved;
  ASSERT_TRUE(grid.SaveToStream(saved));
  TDataGrid loaded;
  loaded.UseSecondLine = true;
  loaded.SetColCount(18);
  for (int col = 0; col < 18; ++col) loaded.Columns()[col].SetFieldName(grid.Columns()[col].FieldName());
  ASSERT_TRUE(loaded.LoadFromStream(saved));
  for (int r = 1; r < grid.RowCount(); ++r) {
    for (int col = kSecondLineColumn; col < 18; ++col) {
      if (col == kNoColumn) continue;
      EXPECT_EQ(loaded.Cells(col, r), grid.Cells(col, r)) << col << "," << r;
    }
  }
}

TEST(data_grid, selected_index_is_the_current_column) {
  TDataGrid grid;
  grid.SetSelectedIndex(3);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.SelectedIndex(), 3);
  EXPECT_THROW(grid.SetSelectedIndex(5), EInvalidGridOperation);
}

}  // namespace
}  // namespace vc

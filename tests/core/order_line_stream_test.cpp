#include "core/grid/order_line_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/grid/order_line_grid.h"
#include "core/platform/platform.h"

namespace vc {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Pins the system's decimal separator for one test.
class DecimalSeparator {
 public:
  explicit DecimalSeparator(char separator) : platform_(DefaultPlatform()) {
    platform_.SetDecimalSeparator(separator);
    SetPlatform(&platform_);
  }
  ~DecimalSeparator() { SetPlatform(nullptr); }

 private:
  OverridingPlatform platform_;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

const std::string kHeader = Lines({
    R"("@@DATADEF START@@")", R"("TColumn-1")", R"("Pos.")", R"("Stueck")",
    R"("SecondField")", R"("@@DATADEF END@@")",
    R"("TColumn-1","Pos.","Stueck","SecondField",)",
});

// The columns of the small example: marker, position, quantity (a number
// column of kind deCurrency); second lines kept.
std::unique_ptr<TDataGrid> ExampleGrid() {
  auto grid = std::make_unique<TDataGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(2);
  grid->Columns()[1].SetFieldName("Pos.");
  grid->Columns()[2].SetFieldName("Stueck");
  grid->Columns()[2].SetFormat(TColumnFormat::cfNumber);
  grid->UseSecondLine = true;
  return grid;
}

std::unique_ptr<TDataGrid> OrderLineGrid() {
  auto grid = std::make_unique<TDataGrid>();
  ConfigureOrderLineGrid(*grid);
  return grid;
}

// Every data row: its cells, then its second line.
Rows DataRows(const TDataGrid& grid) {
  Rows rows;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.ColCount(); ++c) row.push_back(grid.Cells(c, r));
    row.push_back(grid.Cells(kSecondLineColumn, r));
    rows.push_back(row);
  }
  return rows;
}

std::string Saved(TDataGrid& grid) {
  std::string stream;
  EXPECT_TRUE(grid.SaveToStream(stream));
  return stream;
}

TEST(order_line_stream, writes_the_example_byte_for_byte) {
  auto grid = ExampleGrid();
  grid->SetCells(0, 1, "t");
  grid->SetCells(1, 1, "1");
  grid->SetCells(2, 1, "2,5");
  EXPECT_EQ(Saved(*grid), kHeader + "\"t\",\"1\",\"2,5\",\"\",\r\n");

  grid->SetCells(kSecondLineColumn, 1, "A\nB");
  std::string stream = "prefix";  // written at the end of what the stream holds
  ASSERT_TRUE(grid->SaveToStream(stream));
  EXPECT_EQ(stream, "prefix" + kHeader + "\"t\",\"1\",\"2,5\",\"A%c%nB\",\r\n");
}

TEST(order_line_stream, writes_and_reads_an_empty_grid_as_one_empty_row) {
  auto grid = ExampleGrid();
  grid->SetRowCount(4);
  grid->SetCells(1, 3, "x");
  EXPECT_TRUE(grid->LoadFromStream(""));
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(DataRows(*grid), (Rows{{"", "", "", ""}}));

  const std::string saved = Saved(*grid);
  EXPECT_EQ(saved, kHeader + "\"\",\"\",\"\",\"\",\r\n");
  auto again = ExampleGrid();
  EXPECT_TRUE(again->LoadFromStream(saved));
  EXPECT_EQ(DataRows(*again), (Rows{{"", "", "", ""}}));
}

TEST(order_line_stream, brings_back_quotes_percent_line_ends_commas_and_nul) {
  DecimalSeparator separator(',');
  const char kAwkward[] = "a \"quoted\", 100% \r\nnext\rline\n\0end \"";
  const std::string awkward(kAwkward, sizeof kAwkward - 1);
  auto grid = ExampleGrid();
  grid->SetRowCount(3);
  grid->SetCells(0, 1, "\"");
  grid->SetCells(1, 1, awkward);
  grid->SetCells(kSecondLineColumn, 1, "Zeile 1\r\nZeile \"2\", 5%");
  grid->SetCells(1, 2, "%%c%n%0,");
  grid->SetCells(2, 2, "12,5");

  const std::string saved = Saved(*grid);
  EXPECT_EQ(saved.find('\0'), std::string::npos);
  auto copy = ExampleGrid();
  ASSERT_TRUE(copy->LoadFromStream(saved));
  EXPECT_EQ(DataRows(*copy), DataRows(*grid));
  EXPECT_EQ(Saved(*copy), saved);
}

TEST(order_line_stream, places_fields_by_declared_position_and_name) {
  struct Case {
    const char* what;
    std::string stream;
    Rows expected;
  };
  const Case cases[] = {
      {"declared names ignore case",
       Lines({R"("@@DATADEF START@@")", R"("TCOLUMN-1")", R"("pos.")", R"("STUECK")",
              R"("SecondField")", R"("@@DATADEF END@@")", "title", R"("t","1","2","x",)"}),
       {{"t", "1", "2", "x"}}},
      {"the markers must match exactly: every line becomes a row",
       Lines({R"("@@datadef start@@")", R"("Pos.")", R"("@@DATADEF END@@")",
              R"("t","1","2","x",)"}),
       {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", "x"}}},
      {"reordered columns",
       Lines({R"("@@DATADEF START@@")", R"("Stueck")", R"("TColumn-1")", R"("Pos.")",
              R"("SecondField")", R"("@@DATADEF END@@")", "title", R"("3","d","7","S",)"}),
       {{"d", "7", "3", "S"}}},
      {"fewer columns: the second-line field is skipped as SecondField",
       Lines({R"("@@DATADEF START@@")", R"("Pos.")", R"("SecondField")",
              R"("@@DATADEF END@@")", "title", R"("7","S",)"}),
       {{"", "7", "", ""}}},
      {"more columns: the field after the grid's columns is the second line",
       Lines({R"("@@DATADEF START@@")", R"("TColumn-1")", R"("Pos.")", R"("Stueck")",
              R"("Extra")", R"("SecondField")", R"("@@DATADEF END@@")", "title",
              R"("t","1","2","E","S",)"}),
       {{"t", "1", "2", "E"}}},
      {"unknown names are skipped",
       Lines({R"("@@DATADEF START@@")", R"("Nix")", R"("Pos.")", R"("Stueck")",
              R"("SecondField")", R"("@@DATADEF END@@")", "title", R"("t","1","2","S",)"}),
       {{"", "1", "2", "S"}}},
      {"the line after the end marker is dropped even when it is a row",
       Lines({R"("@@DATADEF START@@")", R"("TColumn-1")", R"("Pos.")", R"("Stueck")",
              R"("SecondField")", R"("@@DATADEF END@@")", R"("a","1","1","",)",
              R"("b","2","2","",)"}),
       {{"b", "2", "2", ""}}},
      {"repeated definition blocks add to one list",
       Lines({R"("@@DATADEF START@@")", R"("TColumn-1")", R"("@@DATADEF END@@")",
              R"("@@DATADEF START@@")", R"("Pos.")", R"("@@DATADEF END@@")", "title",
              R"("t","1",)"}),
       {{"t", "1", "", ""}}},
      {"no definition block: the first line is lost, no cells are filled",
       Lines({R"("a","1","1","S1",)", R"("b","2","2","S2",)", R"("c","3","3","S3",)"}),
       {{"", "", "", "S2"}, {"", "", "", "S3"}}},
      {"a row of a single comma is an empty row",
       kHeader + Lines({",", R"("t","1","2","",)"}),
       {{"", "", "", ""}, {"t", "1", "2", ""}}},
      {"quoting: doubled quotes, unquoted text skipped, a quote never closed",
       kHeader + Lines({R"(x"a""b",junk"c",,"d)", R"("""","q""r""")", R"("e", "f" , "g")"}),
       {{"a\"b", "c", "", ""}, {"\"", "q\"r\"", "", ""}, {"e", "f", "", "g"}}},
      {"a line's last character is an empty field, whatever it is",
       kHeader + Lines({R"("t","1","2")", R"("t","1",2)"}),
       {{"t", "1", "2", ""}, {"t", "1", "", ""}}},
  };
  for (const auto& c : cases) {
    auto grid = ExampleGrid();
    EXPECT_TRUE(grid->LoadFromStream(c.stream)) << c.what;
    EXPECT_EQ(DataRows(*grid), c.expected) << c.what;
  }
}

TEST(order_line_stream, reads_lines_the_same_with_any_line_ends) {
  const std::vector<std::string> lines = {
      R"("@@DATADEF START@@")", R"("TColumn-1")", R"("Pos.")", R"("Stueck")",
      R"("SecondField")", R"("@@DATADEF END@@")", "title", R"("t","1","2","A%c%nB",)",
      R"("d","2","3","",)"};
  auto join = [&](const std::string& end, bool finalEnd) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
      text += lines[i] + (i + 1 < lines.size() || finalEnd ? end : "");
    return text;
  };
  const Rows expected = {{"t", "1", "2", "A\r\nB"}, {"d", "2", "3", ""}};
  for (const std::string& stream :
       {join("\r\n", true), join("\r", true), join("\n", false), join("\r\n\r\n", true),
        join(std::string("\n\0\r", 3), false), "\r\n" + join("\n\r", true)}) {
    auto grid = ExampleGrid();
    EXPECT_TRUE(grid->LoadFromStream(stream));
    EXPECT_EQ(DataRows(*grid), expected) << stream;
  }
}

TEST(order_line_stream, makes_decimal_marks_the_systems_only_in_numeric_columns) {
  // Stueck: number/currency; Steuer and Rabatt: pick list/float; Einheit:
  // pick list/integer; Pos. and Seriennummer: text/currency.
  const std::string stream =
      Lines({R"("@@DATADEF START@@")", R"("Stueck")", R"("Steuer")", R"("Rabatt")",
             R"("Einheit")", R"("Pos.")", R"("Seriennummer")", R"("@@DATADEF END@@")", "title",
             R"("1.234,5","16.0","2,5","1.5","1.2","SN-4.711",)",
             R"("7%0.5","","","","","",)"});
  struct Case {
    char separator;
    std::vector<std::string> first;
    std::string secondQuantity;
  };
  const Case cases[] = {
      {',', {"1,234,5", "16,0", "2,5", "1.5", "1.2", "SN-4.711"}, "7"},
      {'.', {"1.234.5", "16.0", "2.5", "1.5", "1.2", "SN-4.711"}, "7"},
  };
  for (const auto& c : cases) {
    DecimalSeparator separator(c.separator);
    auto grid = OrderLineGrid();
    ASSERT_TRUE(grid->LoadFromStream(stream));
    std::vector<std::string> first;
    for (const char* name : {"Stueck", "Steuer", "Rabatt", "Einheit", "Pos.", "Seriennummer"})
      first.push_back(grid->Cells(grid->ColumnIndexOfField(name), 1));
    EXPECT_EQ(first, c.first) << c.separator;
    // A number ends at a NUL; a text column keeps it.
    EXPECT_EQ(grid->Cells(grid->ColumnIndexOfField("Stueck"), 2), c.secondQuantity);
  }
  DecimalSeparator comma(',');
  auto grid = OrderLineGrid();
  ASSERT_TRUE(grid->LoadFromStream(Lines({R"("@@DATADEF START@@")", R"("Pos.")",
                                          R"("@@DATADEF END@@")", "title", R"("1%0.5",)"})));
  EXPECT_EQ(grid->Cells(1, 1), std::string("1\0.5", 4));
}

TEST(order_line_stream, overwrites_only_carried_cells_and_empties_the_rows_after) {
  auto grid = ExampleGrid();
  grid->SetRowCount(5);
  for (int r = 1; r < 5; ++r) {
    grid->SetCells(0, r, "old");
    grid->SetCells(2, r, "9");
    grid->SetRowHeights(r, 40);
  }
  grid->SetCells(kSecondLineColumn, 3, "old second");
  grid->Bookmarks().Add(2);
  const std::string stream =
      Lines({R"("@@DATADEF START@@")", R"("TColumn-1")", R"("Pos.")", R"("@@DATADEF END@@")",
             "title", R"("t","1",)", R"("d","2",)"});
  ASSERT_TRUE(grid->LoadFromStream(stream));
  EXPECT_EQ(DataRows(*grid), (Rows{{"t", "1", "9", ""}, {"d", "2", "9", ""}}));
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->RowHeights(1), 40);  // a filled row keeps its height
  EXPECT_EQ(grid->Bookmarks().Count(), 0);

  grid->SetRowCount(5);
  EXPECT_EQ(grid->Cells(0, 3), "");
  EXPECT_EQ(grid->Cells(kSecondLineColumn, 3), "");
  EXPECT_EQ(grid->RowHeights(3), grid->DefaultRowHeight());
}

TEST(order_line_stream, writes_every_cell_and_hooks_run_on_load) {
  auto grid = ExampleGrid();
  std::vector<std::string> calls;
  grid->OnBeforeSetcell = [&](TDataGrid&, int col, int row, std::string& value,
                              const std::string& field) {
    calls.push_back("before " + field + " " + std::to_string(col) + "," + std::to_string(row));
    value += "!";
  };
  grid->OnAfterCellWrite = [&](T_CustomGrid&, int col, int, const std::string&) {
    calls.push_back("after " + std::to_string(col));
  };
  grid->Columns()[0].NumericKind = TEditDataType_::deInteger;
  const std::string stream = kHeader + Lines({R"("t","1","2","",)"});

  grid->BeginLoading();
  ASSERT_TRUE(grid->LoadFromStream(stream));
  grid->EndLoading(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"before Pos. 1,1", "before Stueck 2,1"}));
  EXPECT_EQ(DataRows(*grid), (Rows{{"t", "1!", "2!", ""}}));

  calls.clear();
  ASSERT_TRUE(grid->LoadFromStream(stream));  // not bracketed: the after-write events come
  EXPECT_EQ(calls, (std::vector<std::string>{"before Pos. 1,1", "after 1", "before Stueck 2,1",
                                             "after 2"}));
}

TEST(order_line_stream, a_line_stored_at_once_fills_the_grid_as_field_by_field_writes_do) {
  // Unwatched, a line's fields are stored in one step; a hook that only
  // watches makes the reader write them one by one. Both must give the same
  // rows, over rows that held cells already, with a column declared twice,
  // escapes, a number cut at a NUL and a field longer than a read block.
  DecimalSeparator comma(',');
  const std::string longText(9000, 'L');
  const std::string stream =
      Lines({R"("@@DATADEF START@@")", R"("Stueck")", R"("STUECK")", R"("TColumn-1")",
             R"("SecondField")", R"("@@DATADEF END@@")", "title",
             R"("1.5","2.5","t","zweite",)", R"("9","","d%%x","",)",
             R"("9","7%0.5",")" + longText + R"(","S",)", ",", R"("open)"});
  const Rows expected = {{"t", "old1", "2,5", "zweite"},
                         {"d%x", "old1", "", ""},
                         {longText, "old1", "7", "S"},
                         {"old0", "old1", "old2", "old second"},
                         {"", "", "", ""}};
  for (bool watched : {false, true}) {
    auto grid = ExampleGrid();
    grid->SetRowCount(5);
    for (int r = 1; r < 5; ++r) {
      for (int c = 0; c < 3; ++c) grid->SetCells(c, r, "old" + std::to_string(c));
      grid->SetCells(kSecondLineColumn, r, "old second");
    }
    int calls = 0;
    if (watched)
      grid->OnBeforeSetcell = [&](TDataGrid&, int, int, std::string&, const std::string&) { ++calls; };
    ASSERT_TRUE(grid->LoadFromStream(stream));
    EXPECT_EQ(DataRows(*grid), expected) << watched;
    EXPECT_EQ(calls, watched ? 10 : 0);
  }
}

TEST(order_line_stream, a_failing_hook_fails_the_load_and_keeps_the_rows_read) {
  auto grid = ExampleGrid();
  grid->SetRowCount(4);
  grid->SetCells(0, 3, "stays");
  grid->OnBeforeSetcell = [](TDataGrid&, int col, int row, std::string&, const std::string&) {
    if (col == 1 && row == 2) throw Error("kaputt");
  };
  int heightEvents = 0;
  grid->OnUserHeigth = [&](T_CustomGrid&) { ++heightEvents; };
  const std::string stream = kHeader + Lines({R"("a","1","",)", R"("b","2","",)"});
  EXPECT_FALSE(grid->LoadFromStream(stream));
  EXPECT_EQ(grid->Cells(1, 1), "1");
  EXPECT_EQ(grid->Cells(0, 2), "b");
  EXPECT_EQ(grid->Cells(0, 3), "stays");
  EXPECT_TRUE(grid->CellInvalidation());
  EXPECT_EQ(heightEvents, 1);
}

TEST(order_line_stream, writes_an_earlier_namesakes_cells_in_both_places) {
  auto grid = ExampleGrid();
  grid->Columns()[2].SetFieldName("POS.");
  grid->SetCells(1, 1, "p");
  grid->SetCells(2, 1, "q");
  const std::string saved = Saved(*grid);
  EXPECT_NE(saved.find("\r\n\"TColumn-1\",\"Pos.\",\"POS.\",\"SecondField\",\r\n"),
            std::string::npos);
  EXPECT_NE(saved.find("\r\n\"\",\"p\",\"p\",\"\",\r\n"), std::string::npos);
}

TEST(order_line_stream, writes_a_grid_without_columns) {
  auto grid = ExampleGrid();
  grid->SetCells(kSecondLineColumn, 1, "S");
  grid->Columns().Clear();
  EXPECT_EQ(Saved(*grid), Lines({R"("@@DATADEF START@@")", R"("SecondField")",
                                 R"("@@DATADEF END@@")", R"(,"SecondField",)", R"("S",)"}));
}

TEST(order_line_stream, the_order_line_grid_drops_second_lines) {
  DecimalSeparator comma(',');
  auto grid = OrderLineGrid();
  std::string stream = "\"@@DATADEF START@@\"\r\n";
  std::string row;
  for (int k = 0; k < grid->ColCount(); ++k) {
    stream += "\"" + grid->Columns()[k].FieldName() + "\"\r\n";
    row += "\"" + std::to_string(k) + "\",";
  }
  stream += "\"SecondField\"\r\n\"@@DATADEF END@@\"\r\ntitle\r\n" + row + "\"Zweite\",\r\n";
  ASSERT_TRUE(grid->LoadFromStream(stream));
  EXPECT_EQ(grid->Cells(15, 1), "15");
  EXPECT_EQ(grid->Cells(kSecondLineColumn, 1), "");
  const std::string saved = Saved(*grid);
  EXPECT_EQ(saved.substr(saved.size() - row.size() - 5), row + "\"\",\r\n");
}

}  // namespace
}  // namespace vc

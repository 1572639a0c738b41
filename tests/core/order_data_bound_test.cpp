#include "core/host/order_data_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/error.h"
#include "core/grid/data_grid.h"
#include "core/grid/order_line_grid.h"
#include "core/grid/order_line_reader.h"
#include "core/grid/order_line_stream.h"
#include "core/host/value_compression.h"

namespace vc {
namespace {

TEST(order_data_bound, counts_lines_as_the_reader_splits_them) {
  const std::string cases[] = {
      "", std::string("\r\n\0", 3), "x", "x\r\ny", "\r\r\na\n\nb\r", std::string("a\0b\0\0c", 6),
      "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"@@DATADEF END@@\"\r\n\"Pos.\",\r\n\"1\",\r\n",
  };
  for (const std::string& text : cases) {
    OrderLineSource source(ReadFromString(text));
    std::size_t lines = 0;
    std::string line;
    while (source.NextLine(line)) ++lines;
    EXPECT_EQ(CountOrderLines(text), lines) << ::testing::PrintToString(text);
  }
}

TEST(order_data_bound, rows_are_counted_as_the_reader_fills_them) {
  const std::string block = "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"@@DATADEF END@@\"\r\n";
  struct Case { std::string stream; std::size_t rows; };
  const Case cases[] = {
      {"", 0},
      {"x", 0},  // the first line outside a block is dropped
      {"x\r\ny\nz", 2},
      {block, 0},
      {block + "\"Pos.\",\r\n\"1\",\r\n\"2\",", 2},
      {block + block + "\"Pos.\",\r\n\"1\",\r\n", 1},
      {"\"@@DATADEF START@@\"\r\n\"a\"\r\n\"b\"\r\n", 0},  // a block never ended
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowsReadFrom(c.stream), c.rows) << ::testing::PrintToString(c.stream);
    TDataGrid grid;
    ConfigureOrderLineGrid(grid);
    grid.LoadFromStream(c.stream);
    EXPECT_EQ(std::size_t(grid.RowCount() - grid.FixedRows()), std::max<std::size_t>(c.rows, 1));
  }
}

TEST(order_data_bound, measures_what_the_save_writes) {
  TDataGrid grid;
  ConfigureOrderLineGrid(grid);
  ASSERT_EQ(grid.Columns().Count(), 16);
  std::string empty;
  grid.SaveToStream(empty);
  const std::size_t header = OrderLinesHeaderSize(grid.Columns());
  EXPECT_EQ(empty.size(), header + EmptyRowLineSize(16));
  EXPECT_EQ(OrderLinesSize(grid), empty.size());
  EXPECT_EQ(LargestReturnableOrderStream(false, 1000000), 750000u);
  EXPECT_EQ(LargestReturnableOrderStream(true, 1000000), kMaxInflatedSize);
  EXPECT_EQ(MostReturnableOrderRows(grid, false, 1000000), (750000u - header) / 53);

  grid.LoadFromStream(
      "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"BESTELLNUMMER\"\r\n\"SecondField\"\r\n"
      "\"@@DATADEF END@@\"\r\n\"\",\r\n\"1\",\"A \"\"1\"\" %c%n, 50%%\",\"\",\r\n\"2\",\"\",\"\",\r\n");
  std::string written;
  grid.SaveToStream(written);
  EXPECT_EQ(OrderLinesSize(grid), written.size());
}

// Streams of empty rows, with the grid's own definition block or without
// any (its first line is then dropped), right at the bound and one row
// beyond: what is let in at start must save within the bound.
TEST(order_data_bound, lets_in_at_start_exactly_the_rows_the_save_can_write) {
  TDataGrid grid;
  ConfigureOrderLineGrid(grid);
  std::string definition;
  grid.SaveToStream(definition);
  definition.resize(OrderLinesHeaderSize(grid.Columns()));
  const std::size_t most = MostReturnableOrderRows(grid, false, 1000000);
  for (const std::string& head : {definition, std::string("x\n")}) {
    for (std::size_t rows : {most, most + 1}) {
      std::string stream = head;
      for (std::size_t i = 0; i < rows; ++i) stream += "x\n";
      TDataGrid loaded;
      ConfigureOrderLineGrid(loaded);
      loaded.LoadFromStream(stream);
      std::string saved;
      const bool fits = loaded.SaveToStream(saved, LargestReturnableOrderStream(false, 1000000));
      EXPECT_EQ(fits, rows == most) << head.size() << "/" << rows;
      try {
        RefuseOrderLinesThatCannotReturn(stream, grid, false, 1000000);
        EXPECT_TRUE(fits) << head.size() << "/" << rows << ": let in";
        RefuseOrderThatCannotReturn(loaded, false, 1000000);
      } catch (const Error& e) {
        EXPECT_FALSE(fits) << head.size() << "/" << rows << ": " << e.Message();
        EXPECT_EQ(e.Message(), "Auftragsdaten sind zu umfangreich: " + std::to_string(rows) +
                                   " Zeilen, höchstens " + std::to_string(most));
      }
    }
  }
}

TEST(order_data_bound, rows_with_text_are_measured_as_written) {
  // Few rows, each within the least a row takes, but with text the save
  // writes back: let in by the count, refused by the measure.
  TDataGrid grid;
  ConfigureOrderLineGrid(grid);
  std::string stream = "\"@@DATADEF START@@\"\r\n\"Bezeichnung1\"\r\n\"@@DATADEF END@@\"\r\n\"\",\r\n";
  for (int i = 0; i < 5000; ++i) stream += "\"" + std::string(100, 'x') + "\",\r\n";
  EXPECT_NO_THROW(RefuseOrderLinesThatCannotReturn(stream, grid, false, 1000000));
  grid.LoadFromStream(stream);
  try {
    RefuseOrderThatCannotReturn(grid, false, 1000000);
    ADD_FAILURE() << "not refused";
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), "Auftragsdaten sind zu umfangreich: " + std::to_string(OrderLinesSize(grid)) +
                               " Bytes, höchstens 750000");
  }
  EXPECT_GT(OrderLinesSize(grid), 750000u);
  EXPECT_NO_THROW(RefuseOrderThatCannotReturn(grid, true, 1000000));
}

TEST(order_data_bound, a_save_beyond_its_limit_fails_and_says_so) {
  TDataGrid grid;
  ConfigureOrderLineGrid(grid);
  grid.SetRowCount(101);
  std::string said;
  grid.ShowPlainMessage = [&](const std::string& text) { said = text; };
  std::string whole;
  ASSERT_TRUE(grid.SaveToStream(whole));
  std::string cut = "before";
  EXPECT_FALSE(grid.SaveToStream(cut, whole.size() - 1));
  EXPECT_EQ(said, "TDataGrid.SaveToStream Auftragsdaten sind zu umfangreich");
  std::string exact;
  EXPECT_TRUE(grid.SaveToStream(exact, whole.size()));
  EXPECT_EQ(exact, whole);
}

}  // namespace
}  // namespace vc

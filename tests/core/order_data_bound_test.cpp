#include "core/host/order_data_bound.h"

#include <gtest/gtest.h>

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

TEST(order_data_bound, allows_what_fits_back_through_the_map_and_no_more) {
  // An empty row of the 16 standard columns is 53 bytes, so no row is
  // shorter. Plain, the blob text of 750,000 bytes fills the map; packed,
  // the next call unpacks at most 64 MiB.
  TDataGrid grid;
  ConfigureOrderLineGrid(grid);
  ASSERT_EQ(grid.Columns().Count(), 16);
  std::string empty;
  grid.SaveToStream(empty);
  EXPECT_EQ(EmptyRowLineSize(16), empty.size() - empty.rfind("\r\n", empty.size() - 3) - 2);
  EXPECT_EQ(LargestReturnableOrderStream(false, 1000000), 750000u);
  EXPECT_EQ(LargestReturnableOrderStream(true, 1000000), kMaxInflatedSize);
  EXPECT_EQ(MostReturnableOrderLines(16, false, 1000000), 750000u / 53 + 20);
  EXPECT_EQ(MostReturnableOrderLines(16, true, 1000000), kMaxInflatedSize / 53 + 20);

  const std::size_t most = MostReturnableOrderLines(16, false, 1000000);
  std::string lines;
  for (std::size_t i = 0; i < most; ++i) lines += "x\n";
  EXPECT_NO_THROW(RefuseOrderLinesThatCannotReturn(lines, 16, false, 1000000));
  lines += "x";
  try {
    RefuseOrderLinesThatCannotReturn(lines, 16, false, 1000000);
    ADD_FAILURE() << "not refused";
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), "Auftragsdaten sind zu umfangreich: 14171 Zeilen, höchstens 14170");
  }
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

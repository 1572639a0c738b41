#include "core/grid/cell_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/grid/data_grid.h"

namespace vc {
namespace {

std::string TakesString(const std::string& text) { return text; }

TEST(cell_text, reads_like_the_string_the_grid_handed_out_before) {
  TDataGrid grid;
  const std::string withNul("12\0" "5", 4);
  grid.SetCells(1, 1, withNul);
  grid.SetCells(2, 1, "Stück");

  // Kept as a string, passed as one, compared, joined.
  const std::string copy = grid.Cells(1, 1);
  const std::string& bound = grid.Cells(2, 1);
  std::string assigned;
  assigned = grid.Cells(2, 1);
  std::vector<std::string> list;
  list.push_back(grid.Cells(2, 1));
  EXPECT_EQ(copy, withNul);
  EXPECT_EQ(bound, "Stück");
  EXPECT_EQ(assigned, "Stück");
  EXPECT_EQ(list.front(), "Stück");
  EXPECT_EQ(TakesString(grid.Cells(2, 1)), "Stück");
  EXPECT_TRUE(grid.Cells(2, 1) == std::string("Stück") && std::string("Stück") == grid.Cells(2, 1));
  EXPECT_TRUE(grid.Cells(1, 1) != grid.Cells(2, 1));
  EXPECT_EQ("[" + grid.Cells(2, 1) + "]", "[Stück]");
  EXPECT_EQ(std::string("<") + grid.Cells(2, 1) + '>', "<Stück>");
  EXPECT_EQ(grid.Cells(2, 1) + grid.Cells(2, 1), "StückStück");
  std::ostringstream printed;
  printed << grid.Cells(2, 1);
  EXPECT_EQ(printed.str(), "Stück");

  // A C string: the text, NULs inside included, is followed by a NUL.
  EXPECT_EQ(grid.Cells(1, 1).size(), 4u);
  EXPECT_EQ(grid.Cells(1, 1).c_str()[4], '\0');
  EXPECT_STREQ(grid.Cells(2, 1).c_str(), "Stück");
  EXPECT_STREQ(grid.Cells(3, 1).c_str(), "");
  EXPECT_STREQ(grid.Cells(kNoColumn, 1).c_str(), "");
  EXPECT_STREQ(grid.Cells(kSecondLineColumn, 1).c_str(), "");
  EXPECT_TRUE(grid.Cells(4, 4).empty());
}

}  // namespace
}  // namespace vc

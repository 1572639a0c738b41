#include "core/grid/column_fit.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vc {
namespace {

// The standard order-line widths: the marker column, "Pos.", nine fields,
// four hidden ones and the last field.
const std::vector<int> kStandard{10, 29, 34, 32, 41, 36, 39, 34, 30, 33, 20, -1, -1, -1, -1, 37};

TEST(ColumnFit, fits_a_table_of_widths) {
  struct Case {
    const char* what;
    std::vector<int> widths;
    int clientWidth;
    bool scrollBarShown;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"ordinary: 370 pixels shared after the marker and Pos., a scroll bar's room kept",
       kStandard, 438, false,
       {10, 29, 37, 35, 45, 39, 43, 37, 33, 37, 22, -1, -1, -1, -1, 42}},
      {"negative share: every column that takes part gets the floor", kStandard, 40, true,
       {10, 29, 15, 15, 15, 15, 15, 15, 15, 15, 15, -1, -1, -1, -1, 15}},
      {"a column below the floor leaves the group and the rest start over",
       {10, 29, 100, 5, 100}, 200, true, {10, 29, 70, 15, 71}},
      {"hidden columns neither take part nor take a grid line",
       {10, -1, 50, -1, 50}, 120, true, {10, -1, 53, -1, 54}},
      {"floors beyond the share run past the width; the anchor keeps its width",
       {10, 29, 10, 10}, 63, true, {10, 29, 15, 15}},
      {"room that no column takes goes to the anchor", {10, 29, -1}, 80, true, {49, 29, -1}},
  };
  for (const Case& c : cases) {
    ColumnFit fit;
    fit.clientWidth = c.clientWidth;
    fit.scrollBarShown = c.scrollBarShown;
    fit.scrollBarWidth = 17;
    EXPECT_EQ(FitColumnsToWidth(c.widths, fit), c.expected) << c.what;
  }
}

TEST(ColumnFit, the_columns_fill_the_width_exactly_in_the_ordinary_case) {
  ColumnFit fit;
  fit.scrollBarShown = true;
  // From 201 on the ten fields fit at their floor (the marker, "Pos." and
  // twelve grid lines take 51).
  for (int width = 201; width <= 1600; width += 37) {
    fit.clientWidth = width;
    const std::vector<int> widths = FitColumnsToWidth(kStandard, fit);
    int used = 0;
    for (int w : widths)
      if (w >= 0) used += w + fit.gridLineWidth;
    EXPECT_EQ(used, width) << width;
  }
}

}  // namespace
}  // namespace vc

// What the grid asks its window to repaint when its contents change
// without the user: a written second line, a column's property, the end of
// a load, a cleared row or column. Each must cover what changed on screen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "tests/core/grid_harness.h"

namespace vc {
namespace {

constexpr int kName = 4, kPrice = 9;

bool Contains(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

TEST(grid_repaint, what_changes_without_the_user_is_repainted) {
  const struct {
    const char* what;
    std::function<void(TDataGrid&)> change;
    std::function<TRect(TDataGrid&)> shows;  // what must be repainted after it
  } cases[] = {
      {"a second line written",
       [](TDataGrid& g) { g.SetCells(kSecondLineColumn, 1, "Hinweis"); },
       [](TDataGrid& g) { return g.SecondLineRect(1); }},
      {"a column's colour",
       [](TDataGrid& g) { g.Columns()[kName].SetColor(clLime); },
       [](TDataGrid& g) { return g.CellRect(kName, 2); }},
      {"a column's title",
       [](TDataGrid& g) { g.Columns()[kPrice].Title().SetCaption("Einzelpreis"); },
       [](TDataGrid& g) { return g.CellRect(kPrice, 0); }},
      {"columns assigned in one update",
       [](TDataGrid& g) {
         g.Columns().BeginUpdate();
         g.Columns()[kName].SetAlignment(TAlignment::taLeftJustify);
         g.Columns().EndUpdate();
       },
       [](TDataGrid& g) { return TRect{0, 0, g.ClientWidth(), g.ClientHeight()}; }},
      {"a load",
       [](TDataGrid& g) {
         g.BeginLoading();
         g.SetCells(kName, 2, "Mutter");
         g.EndLoading(false);
       },
       [](TDataGrid& g) { return TRect{0, 0, g.ClientWidth(), g.ClientHeight()}; }},
      {"a cleared row", [](TDataGrid& g) { g.Rows(2).Clear(); },
       [](TDataGrid& g) { return g.CellRect(kPrice, 2); }},
      {"a cleared column", [](TDataGrid& g) { g.Cols(kPrice).Clear(); },
       [](TDataGrid& g) { return g.CellRect(kPrice, 1); }},
  };
  for (const auto& c : cases) {
    test::GridHarness h;
    h.Load({{"", "1"}, {"", "2", "", "", "", "", "", "", "", "7,50"}});
    TDataGrid& grid = h.Grid();
    grid.UseSecondLine = true;
    grid.SetRowHeights(1, 40);  // room for the second line
    std::vector<std::optional<TRect>> repainted;  // nullopt: everything
    h.Control().OnInvalidate = [&](const TRect* rect) {
      repainted.push_back(rect ? std::optional<TRect>(*rect) : std::nullopt);
    };
    c.change(grid);
    const TRect shows = c.shows(grid);
    ASSERT_FALSE(shows.Empty()) << c.what;
    bool covered = false;
    for (const auto& rect : repainted) covered = covered || !rect || Contains(*rect, shows);
    EXPECT_TRUE(covered) << c.what;
  }
}

}  // namespace
}  // namespace vc

// Painting the order-line grid: one screen of 40 rows of the standard set,
// and scrolling through 10,000 rows a screen at a time, into a canvas that
// only counts (the core's share of painting: layout, display masks, text
// fitting). Only what is in sight is painted, so a screen costs the same
// in an order of any length. The yardstick formats as many numbers with
// the C library as the screen shows cells.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/grid/data_grid.h"
#include "core/grid/grid_paint.h"
#include "core/grid/order_line_grid.h"
#include "core/platform/platform.h"

namespace {

constexpr int kLines = 10000;
constexpr int kVisibleRows = 40;

class CountingCanvas : public vc::TGridCanvas {
 public:
  long operations = 0;
  vc::TColor ColorToRGB(vc::TColor color) override { return vc::StandardColorToRGB(color); }
  void FillRect(const vc::TRect&, vc::TColor) override { ++operations; }
  void FrameRect(const vc::TRect&, vc::TColor) override { ++operations; }
  void TextLine(int, int, const vc::TRect&, const std::string& text, const vc::TFont&) override {
    operations += long(text.size() > 0);
  }
  int TextWidth(const vc::TFont&, const std::string& text) override { return int(text.size()) * 6; }
  int TextHeight(const vc::TFont&) override { return 13; }
  vc::TPoint PictureSize(const std::string&) override { return vc::TPoint{12, 16}; }
  void DrawPicture(const std::string&, int, int) override { ++operations; }
};

// A German user: decimal commas in the display masks.
class GermanFormats {
 public:
  GermanFormats() : platform_(vc::DefaultPlatform()) {
    platform_.SetDecimalSeparator(',');
    vc::SetPlatform(&platform_);
  }
  ~GermanFormats() { vc::SetPlatform(nullptr); }

 private:
  vc::OverridingPlatform platform_;
};

// 10,000 lines of the standard set with every fourth second line, the
// columns as wide as the viewer shows them, 40 rows in sight.
void FillLargeOrder(vc::TDataGrid& grid) {
  vc::ConfigureOrderLineGrid(grid);
  grid.UseSecondLine = true;
  grid.SetRowCount(kLines + 1);
  for (int row = 1; row <= kLines; ++row) {
    const char* cells[] = {row % 10 ? "" : "t", "",  "2,5", "Stk", "Schraube \"M4\" DIN",
                           "verzinkt, 100% Stahl", "B-4711", "SN-4.711", "A-0815", "1234,5",
                           "16", "3086,25", "", "", "mk", "2,5"};
    for (int col = 0; col < 16; ++col) grid.SetCells(col, row, cells[col]);
    grid.SetCells(1, row, std::to_string(row));
    if (row % 4 == 0) grid.SetCells(vc::kSecondLineColumn, row, "Lieferung in KW 12");
  }
  int width = 0;
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (col > 0 && grid.ColWidths(col) > 0) grid.SetColWidths(col, grid.ColWidths(col) * 5 / 2);
    if (grid.ColWidths(col) >= 0) width += grid.ColWidths(col) + 1;
  }
  // Every row once painted at its final height, so a screen shows 40.
  grid.SetClientSize(width, 1 << 20);
  CountingCanvas settle;
  for (int top = 1; top <= kLines; top += 1000) {
    grid.SetTopRow(top);
    vc::PaintDataGrid(grid, settle, vc::TRect{0, 0, width, 1 << 20});
  }
  int height = 0;
  for (int row = 0; row <= kVisibleRows; ++row) height += grid.RowHeights(row) + 1;
  grid.SetClientSize(width, height);
  grid.SetTopRow(1);
}

// The large order on a screen of 40 rows, painted into a counting canvas.
struct LargeOrderScreen {
  LargeOrderScreen() { FillLargeOrder(grid); }
  void Paint() { vc::PaintDataGrid(grid, canvas, vc::TRect{0, 0, grid.ClientWidth(), grid.ClientHeight()}); }
  GermanFormats formats;
  vc::TDataGrid grid;
  CountingCanvas canvas;
};

void PaintOneScreen(benchmark::State& state) {
  LargeOrderScreen screen;
  for (auto _ : state) screen.Paint();
  state.counters["rows"] = screen.grid.VisibleRowCount();
  state.counters["operations"] = double(screen.canvas.operations) / double(state.iterations());
}
BENCHMARK(PaintOneScreen)->Unit(benchmark::kMicrosecond);

void ScrollThroughTenThousandRows(benchmark::State& state) {
  LargeOrderScreen screen;
  int screens = 0;
  for (auto _ : state) {
    for (int top = 1; top <= screen.grid.MaxTopRow(); top += kVisibleRows) {
      screen.grid.SetTopRow(top);
      screen.Paint();
      ++screens;
    }
  }
  state.counters["screens"] = double(screens) / double(state.iterations());
}
BENCHMARK(ScrollThroughTenThousandRows)->Unit(benchmark::kMillisecond);

// The yardstick: as many numbers through snprintf as a screen shows cells.
void FormatScreenOfNumbers(benchmark::State& state) {
  const int cells = kVisibleRows * 16;
  char text[32];
  for (auto _ : state)
    for (int i = 0; i < cells; ++i) {
      std::snprintf(text, sizeof text, "%.2f DM", 1234.5 + i);
      benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FormatScreenOfNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace

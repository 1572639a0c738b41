// Loading and saving the order lines of a large order: 10,000 lines of the
// standard column set. Bytes/s is the stream's size; items/s is lines/s.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <string>

#include "core/grid/data_grid.h"
#include "core/grid/order_line_grid.h"
#include "core/platform/platform.h"

namespace {

constexpr int kLines = 10000;

// Pins a German decimal separator, as the module's users have.
class GermanSeparator {
 public:
  GermanSeparator() : platform_(vc::DefaultPlatform()) {
    platform_.SetDecimalSeparator(',');
    vc::SetPlatform(&platform_);
  }
  ~GermanSeparator() { vc::SetPlatform(nullptr); }

 private:
  vc::OverridingPlatform platform_;
};

std::string LargeOrderStream() {
  vc::TDataGrid grid;
  vc::ConfigureOrderLineGrid(grid);
  grid.UseSecondLine = true;
  grid.SetRowCount(kLines + 1);
  for (int row = 1; row <= kLines; ++row) {
    const std::string n = std::to_string(row);
    const char* cells[] = {row % 10 ? "" : "t",   "",
                           "2,5",                 "Stk",
                           "Schraube \"M4\" DIN", "verzinkt, 100% Stahl",
                           "B-4711",              "SN-4.711",
                           "A-0815",              "1234,50",
                           "16",                  "3086,25",
                           "",                    "",
                           "mk",                  "2,5"};
    for (int col = 0; col < 16; ++col) grid.SetCells(col, row, cells[col]);
    grid.SetCells(1, row, n);
    grid.SetCells(13, row, n);
    if (row % 4 == 0) grid.SetCells(vc::kSecondLineColumn, row, "Lieferung\r\nin KW " + n);
  }
  std::string stream;
  grid.SaveToStream(stream);
  return stream;
}

void LoadOrderLines(benchmark::State& state) {
  GermanSeparator separator;
  const std::string stream = LargeOrderStream();
  for (auto _ : state) {
    vc::TDataGrid grid;
    vc::ConfigureOrderLineGrid(grid);
    grid.BeginLoading();
    grid.LoadFromStream(stream);
    grid.EndLoading(false);
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
  state.SetItemsProcessed(int64_t(state.iterations()) * kLines);
}
BENCHMARK(LoadOrderLines)->Unit(benchmark::kMillisecond);

void SaveOrderLines(benchmark::State& state) {
  GermanSeparator separator;
  const std::string stream = LargeOrderStream();
  vc::TDataGrid grid;
  vc::ConfigureOrderLineGrid(grid);
  grid.LoadFromStream(stream);
  std::size_t size = 0;
  for (auto _ : state) {
    std::string saved;
    grid.SaveToStream(saved);
    size = saved.size();
    benchmark::DoNotOptimize(saved.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
  state.SetItemsProcessed(int64_t(state.iterations()) * kLines);
}
BENCHMARK(SaveOrderLines)->Unit(benchmark::kMillisecond);

// What the grid holds per order line once the 10,000 lines are loaded: the
// heap in use as glibc counts it (malloc's own headers included) after the
// load, less what the configured, empty grid held, over the lines.
void OrderLineMemory(benchmark::State& state) {
  GermanSeparator separator;
  const std::string stream = LargeOrderStream();
  auto heapInUse = [] {
    const struct mallinfo2 heap = ::mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
  };
  double perLine = 0;
  for (auto _ : state) {
    vc::TDataGrid grid;
    vc::ConfigureOrderLineGrid(grid);
    const double empty = heapInUse();
    grid.BeginLoading();
    grid.LoadFromStream(stream);
    grid.EndLoading(false);
    perLine = (heapInUse() - empty) / kLines;
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.counters["bytes_per_line"] = perLine;
}
BENCHMARK(OrderLineMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

// The yardstick: the same stream cut into lines with memchr and nothing
// else done, as fast as any reader of it can find its lines.
void SplitOrderLinesWithMemchr(benchmark::State& state) {
  const std::string stream = LargeOrderStream();
  for (auto _ : state) {
    std::size_t lines = 0;
    const char* p = stream.data();
    const char* const end = p + stream.size();
    while (const void* hit = std::memchr(p, '\n', std::size_t(end - p))) {
      ++lines;
      p = static_cast<const char*>(hit) + 1;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
  state.SetItemsProcessed(int64_t(state.iterations()) * kLines);
}
BENCHMARK(SplitOrderLinesWithMemchr)->Unit(benchmark::kMillisecond);

}  // namespace

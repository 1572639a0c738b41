// The order-line stream from the host: any bytes load without failing, the
// line count the start's bound takes covers every row loaded, a grid whose
// hook watches every cell write (so the reader writes field by field) ends
// as the one that stores each line at once, and what the module saves reads
// back to the same grid, so a second round saves the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/grid/data_grid.h"
#include "core/grid/order_line_grid.h"
#include "core/grid/order_line_reader.h"
#include "core/platform/platform.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool LoadInto(vc::TDataGrid& grid, const std::string& stream, bool watched = false) {
  vc::ConfigureOrderLineGrid(grid);
  if (watched) grid.OnBeforeSetcell = [](vc::TDataGrid&, int, int, std::string&, const std::string&) {};
  grid.BeginLoading();
  const bool loaded = grid.LoadFromStream(stream);
  grid.EndLoading(false);
  return loaded;
}

void CheckSameCells(const vc::TDataGrid& a, const vc::TDataGrid& b) {
  Check(a.RowCount() == b.RowCount());
  for (int row = 0; row < a.RowCount(); ++row)
    for (int col = vc::kSecondLineColumn; col < a.ColCount(); ++col)
      Check(a.Cells(col, row) == b.Cells(col, row));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vc::OverridingPlatform platform(vc::DefaultPlatform());
  vc::SetPlatform(&platform);
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Both separators a German or an English system may have.
  platform.SetDecimalSeparator(size % 2 ? ',' : '.');

  vc::TDataGrid first;
  Check(LoadInto(first, input));
  // The start's bound counts lines without loading them: never fewer than
  // the rows the reader makes (an empty stream still leaves one row).
  const std::size_t lines = vc::CountOrderLines(input);
  Check(std::size_t(first.RowCount() - 1) <= (lines > 1 ? lines : 1));
  vc::TDataGrid watched;
  Check(LoadInto(watched, input, true));
  CheckSameCells(watched, first);

  std::string saved;
  Check(first.SaveToStream(saved));

  vc::TDataGrid second;
  Check(LoadInto(second, saved));
  CheckSameCells(second, first);
  std::string again;
  Check(second.SaveToStream(again));
  Check(again == saved);

  vc::SetPlatform(nullptr);
  return 0;
}

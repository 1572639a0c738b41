// The order-line stream from the host: any bytes load without failing, the
// line count the start's bound takes covers every row loaded, and what the
// module saves reads back to the same grid, so a second round saves the
// very same bytes.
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

bool LoadInto(vc::TDataGrid& grid, const std::string& stream) {
  vc::ConfigureOrderLineGrid(grid);
  grid.BeginLoading();
  const bool loaded = grid.LoadFromStream(stream);
  grid.EndLoading(false);
  return loaded;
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
  std::string saved;
  Check(first.SaveToStream(saved));

  vc::TDataGrid second;
  Check(LoadInto(second, saved));
  Check(second.RowCount() == first.RowCount());
  for (int row = 0; row < first.RowCount(); ++row)
    for (int col = vc::kSecondLineColumn; col < first.ColCount(); ++col)
      Check(second.Cells(col, row) == first.Cells(col, row));
  std::string again;
  Check(second.SaveToStream(again));
  Check(again == saved);

  vc::SetPlatform(nullptr);
  return 0;
}

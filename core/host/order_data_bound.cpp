#include "core/host/order_data_bound.h"

#include "core/base/error.h"
#include "core/grid/order_line_reader.h"
#include "core/grid/order_line_stream.h"
#include "core/host/value_compression.h"

namespace vc {

std::size_t LargestReturnableOrderStream(bool compressed, std::size_t mapSize) {
  return compressed ? kMaxInflatedSize : mapSize / 4 * 3;
}

std::size_t MostReturnableOrderRows(const TDataGrid& grid, bool compressed, std::size_t mapSize) {
  const std::size_t largest = LargestReturnableOrderStream(compressed, mapSize);
  const std::size_t header = OrderLinesHeaderSize(grid.Columns());
  return header < largest ? (largest - header) / EmptyRowLineSize(grid.Columns().Count()) : 0;
}

namespace {

[[noreturn]] void ThrowTooMuch(const std::string& howMuch) {
  throw Error("Auftragsdaten sind zu umfangreich: " + howMuch);
}

}  // namespace

void RefuseOrderLinesThatCannotReturn(const std::string& stream, const TDataGrid& grid,
                                      bool compressed, std::size_t mapSize) {
  const std::size_t most = MostReturnableOrderRows(grid, compressed, mapSize);
  // The grid keeps one row even when the stream has none, and saves it.
  std::size_t rows = RowsReadFrom(stream);
  if (rows == 0) rows = 1;
  if (rows > most) ThrowTooMuch(std::to_string(rows) + " Zeilen, höchstens " + std::to_string(most));
}

void RefuseOrderThatCannotReturn(const TDataGrid& grid, bool compressed, std::size_t mapSize) {
  const std::size_t largest = LargestReturnableOrderStream(compressed, mapSize);
  const std::size_t size = OrderLinesSize(grid);
  if (size > largest)
    ThrowTooMuch(std::to_string(size) + " Bytes, höchstens " + std::to_string(largest));
}

UnpackCheck RefuseOrderLinesWhileUnpacking(const TDataGrid& grid, std::size_t mapSize) {
  // "@@DATADEF START@@", one line per column, "SecondField",
  // "@@DATADEF END@@" and the title line. Lines, not yet rows: the
  // definition blocks are only known once the value is whole.
  const std::size_t header = std::size_t(grid.Columns().Count()) + 4;
  const std::size_t most = MostReturnableOrderRows(grid, true, mapSize) + header;
  return [most, counter = OrderLineCounter()](std::string_view piece) mutable {
    counter.Add(piece);
    if (counter.Lines() > most) ThrowTooMuch("mehr als " + std::to_string(most) + " Zeilen");
  };
}

}  // namespace vc

#include "core/host/order_data_bound.h"

#include "core/base/error.h"
#include "core/grid/order_line_reader.h"
#include "core/grid/order_line_stream.h"
#include "core/host/value_compression.h"

namespace vc {

std::size_t LargestReturnableOrderStream(bool compressed, std::size_t mapSize) {
  return compressed ? kMaxInflatedSize : mapSize / 4 * 3;
}

std::size_t MostReturnableOrderLines(int columnCount, bool compressed, std::size_t mapSize) {
  // "@@DATADEF START@@", one line per column, "SecondField",
  // "@@DATADEF END@@" and the title line.
  const std::size_t header = std::size_t(columnCount > 0 ? columnCount : 0) + 4;
  return LargestReturnableOrderStream(compressed, mapSize) / EmptyRowLineSize(columnCount) + header;
}

namespace {

[[noreturn]] void ThrowTooManyLines(const std::string& howMany) {
  throw Error("Auftragsdaten sind zu umfangreich: " + howMany);
}

}  // namespace

void RefuseOrderLinesThatCannotReturn(const std::string& stream, int columnCount,
                                      bool compressed, std::size_t mapSize) {
  const std::size_t most = MostReturnableOrderLines(columnCount, compressed, mapSize);
  const std::size_t lines = CountOrderLines(stream);
  if (lines > most)
    ThrowTooManyLines(std::to_string(lines) + " Zeilen, höchstens " + std::to_string(most));
}

UnpackCheck RefuseOrderLinesWhileUnpacking(int columnCount, std::size_t mapSize) {
  const std::size_t most = MostReturnableOrderLines(columnCount, true, mapSize);
  return [most, counter = OrderLineCounter()](std::string_view piece) mutable {
    counter.Add(piece);
    if (counter.Lines() > most) ThrowTooManyLines("mehr als " + std::to_string(most) + " Zeilen");
  };
}

}  // namespace vc

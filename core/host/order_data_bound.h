#pragma once
// How much order data one exchange can carry back to the host. The order
// lines live in the grid while the module runs and go back whole on
// Commit, so a DATA value whose lines could never go back is refused when
// the module starts, before any of its lines is loaded: otherwise a small
// compressed value (65 KB holding 32 million two-byte lines) becomes
// gigabytes of rows and of saved stream.
#include <cstddef>
#include <string>

#include "core/host/value_compression.h"

namespace vc {

// The longest order-line stream that can travel back through a map of
// mapSize bytes. Plain, its blob text ((4n + 2) / 3 characters) must fit
// the map: 750,000 bytes for the 1,000,000-byte map. Compressed, the next
// call must be able to unpack it again: kMaxInflatedSize (64 MiB).
std::size_t LargestReturnableOrderStream(bool compressed, std::size_t mapSize);

// The most lines a stream for a grid of columnCount columns may hold: the
// row lines that fit LargestReturnableOrderStream when every row is empty,
// plus the definition block and the title line the grid writes itself.
std::size_t MostReturnableOrderLines(int columnCount, bool compressed, std::size_t mapSize);

// Throws Error ("Auftragsdaten sind zu umfangreich: 14171 Zeilen, höchstens
// 14170") when the stream holds more lines than MostReturnableOrderLines.
// One pass over the bytes.
void RefuseOrderLinesThatCannotReturn(const std::string& stream, int columnCount,
                                      bool compressed, std::size_t mapSize);
// The same refusal ("… zu umfangreich: mehr als 1266224 Zeilen") for a packed
// value while DecompressStream unpacks it, as soon as the lines pass the
// bound: 65 KB that unpack to 32 million lines
// are refused after the first 2.5 MB, none of it kept.
UnpackCheck RefuseOrderLinesWhileUnpacking(int columnCount, std::size_t mapSize);

}  // namespace vc

#pragma once
// How much order data one exchange can carry back to the host. The order
// lines live in the grid while the module runs and go back whole on
// Commit, so a DATA value whose lines could never go back is refused when
// the module starts: otherwise the start takes the host's order and the
// commit, failing, loses what the call was for (an import the host asked
// for). The bound at start measures what the save will write: the grid's
// own definition block and title line, then one row line per row the load
// makes. Before anything is loaded, each row is counted at the least a row
// line takes, so that a small compressed value (65 KB holding 32 million
// two-byte lines) never becomes gigabytes of rows; once loaded, the rows
// are measured as they will be written.
#include <cstddef>
#include <string>

#include "core/grid/data_grid.h"
#include "core/host/value_compression.h"

namespace vc {

// The longest order-line stream that can travel back through a map of
// mapSize bytes. Plain, its blob text ((4n + 2) / 3 characters) must fit
// the map: 750,000 bytes for the 1,000,000-byte map. Compressed, the next
// call must be able to unpack it again: kMaxInflatedSize (64 MiB).
std::size_t LargestReturnableOrderStream(bool compressed, std::size_t mapSize);

// The most rows a save of the grid can write within
// LargestReturnableOrderStream: what its definition block and title line
// leave, in row lines whose cells are all empty.
std::size_t MostReturnableOrderRows(const TDataGrid& grid, bool compressed, std::size_t mapSize);

// Throws Error ("Auftragsdaten sind zu umfangreich: 14169 Zeilen, höchstens
// 14140") when the grid would load more rows from the stream than
// MostReturnableOrderRows. One pass over the bytes.
void RefuseOrderLinesThatCannotReturn(const std::string& stream, const TDataGrid& grid,
                                      bool compressed, std::size_t mapSize);
// Throws Error ("Auftragsdaten sind zu umfangreich: 812345 Bytes, höchstens
// 750000") when what the grid holds would save to more than
// LargestReturnableOrderStream.
void RefuseOrderThatCannotReturn(const TDataGrid& grid, bool compressed, std::size_t mapSize);
// A refusal ("… zu umfangreich: mehr als 1266224 Zeilen") for a packed value
// while DecompressStream unpacks it, as soon as its lines pass what the rows
// of MostReturnableOrderRows and one definition block of the grid's columns
// take: 65 KB that unpack to 32 million lines are refused after the first
// 2.5 MB, none of it kept.
UnpackCheck RefuseOrderLinesWhileUnpacking(const TDataGrid& grid, std::size_t mapSize);

}  // namespace vc

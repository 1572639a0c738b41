#pragma once
// The grid's sparse cell store: only rows and cells that were written hold
// memory. A row keeps its cell texts and its second line (the free text
// under an order line) in one block (cell_row.h); the rare object pointers
// of cells are kept apart. Rows sit in pages of 256, and only pages that
// hold a row exist, so a row costs its block and one pointer.
#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/grid/cell_row.h"

namespace vc {

class SparseCellStore {
 public:
  // The column under which a row keeps its second line.
  static constexpr int kSecondLineCell = -2;

  // Unwritten cells read as "" and nullptr. A text is followed by a NUL and
  // stays valid until the next change of the store.
  std::string_view Text(int col, int row) const;
  void* Object(int col, int row) const;
  // A cell written back to "" without an object gives its memory back.
  void SetText(int col, int row, std::string_view text);
  void SetObject(int col, int row, void* object);  // object not owned

  // Second line: lines joined by CR LF, without a final line end; "" when the
  // row has none.
  std::string_view SecondLine(int row) const;
  void SetSecondLine(int row, std::string_view text);

  // The row's cells (columns from 0) and its second line; an empty row when
  // it holds none. Valid until the next change of the store.
  const CellRow& Row(int row) const;
  // The writes of one row, as SetText would make them one after another.
  void WriteRow(int row, const RowWrites& writes);

  // Empties every cell and the second line of the row.
  void ClearRow(int row);
  // Forgets rows from `row` on, and cells from column `col` on, when the grid
  // shrinks, so that growing it again shows no stale values.
  void DropRowsFrom(int row);
  void DropColumnsFrom(int col);

  // Rows that hold anything at all.
  std::size_t RowsHeld() const;

 private:
  static constexpr int kPageBits = 8;
  static constexpr int kPageRows = 1 << kPageBits;
  struct Page {
    int number;  // its rows are number * kPageRows and the 255 after
    int held;    // rows that are not empty
    std::unique_ptr<CellRow[]> rows;
  };

  const Page* FindPage(int row) const;
  // The row, its page made when it has none yet; Settle after the change.
  CellRow& RowForWrite(int row);
  // Counts a row that became empty or stopped being so; frees an empty page.
  void Settle(int row, bool wasEmpty);

  std::vector<Page> pages_;  // sorted by number
  std::map<std::pair<int, int>, void*> objects_;  // by row, then column
};

}  // namespace vc

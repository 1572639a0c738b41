#pragma once
// The grid's sparse cell store: only rows and cells that were written hold
// memory. A cell keeps a text and an object pointer; a row also keeps its
// second line (the free text under an order line).
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vc {

class SparseCellStore {
 public:
  // Unwritten cells read as "" and nullptr. The reference stays valid until
  // the next change of the store.
  const std::string& Text(int col, int row) const;
  void* Object(int col, int row) const;
  // A cell written back to "" without an object gives its memory back.
  void SetText(int col, int row, std::string text);
  void SetObject(int col, int row, void* object);  // object not owned

  // Second line: lines joined by CR LF, without a final line end; "" when the
  // row has none.
  const std::string& SecondLine(int row) const;
  void SetSecondLine(int row, std::string text);

  // Empties every cell and the second line of the row.
  void ClearRow(int row);
  // Forgets rows from `row` on, and cells from column `col` on, when the grid
  // shrinks, so that growing it again shows no stale values.
  void DropRowsFrom(int row);
  void DropColumnsFrom(int col);

  // Rows that hold anything at all.
  std::size_t RowsHeld() const { return rows_.size(); }

 private:
  struct Cell {
    std::string text;
    void* object = nullptr;  // not owned
  };
  struct Row {
    std::vector<std::pair<int, Cell>> cells;  // sorted by column
    std::string secondLine;
    bool Empty() const { return cells.empty() && secondLine.empty(); }
  };

  const Cell* FindCell(int col, int row) const;
  Cell& CellForWrite(int col, int row);
  // Changes an existing cell and gives back the memory of what became empty.
  void Change(int col, int row, const std::function<void(Cell&)>& change);

  std::map<int, Row> rows_;
};

}  // namespace vc

#pragma once
// The grid base with sparse string cells, an object per cell and a second
// line per row.
#include <string>

#include "core/grid/cell_store.h"
#include "core/grid/cell_text.h"
#include "core/grid/custom_grid.h"
#include "core/grid/string_grid_strings.h"

namespace vc {

// Column numbers with a fixed meaning for every cell operation.
constexpr int kNoColumn = -1;          // reads "", ignores writes
constexpr int kSecondLineColumn = -2;  // the row's second line

class T_StringGrid : public T_CustomGrid {
 public:
  // Valid until the next change of the grid (cell_text.h). Rows below 0 and
  // columns below -2 read "" and ignore writes.
  CellText Cells(int col, int row) const;
  // Column -2: with UseSecondLine the row's second line becomes the value,
  // split at CR, LF or CR LF and joined with CR LF; without it the value is
  // dropped. An empty value, or any value without UseSecondLine, gives the
  // row its default height back. Either way the row is repainted.
  void SetCells(int col, int row, std::string value);

  void* Objects(int col, int row) const;  // not owned
  void SetObjects(int col, int row, void* object);

  // The cells a reader collected for one row (columns from 0), written as
  // SetCells would write them one after another; at once when nothing but
  // the store can see single writes (CellWritesQuiet).
  void SetRowCells(int row, const RowWrites& writes);
  // Whether writing a cell of the row does nothing but store it: no hook,
  // editor or view would see the single write. A class whose WriteCell does
  // more says here when it does.
  virtual bool CellWritesQuiet(int row) const;

  // A row's (a column's) cells as a list: read, written and cleared
  // (string_grid_strings.h). Rows(r).Clear() empties the row, its objects
  // and its second line.
  T_StringGridStrings Rows(int row) { return T_StringGridStrings(*this, T_StringGridStrings::Line::Row, row); }
  T_StringGridStrings Cols(int col) { return T_StringGridStrings(*this, T_StringGridStrings::Line::Col, col); }

  const SparseCellStore& Store() const { return store_; }

  // A moved column (row) takes its cells, objects (and second lines) along;
  // no cell event is raised.
  void ColumnMoved(int fromIndex, int toIndex) override;
  void RowMoved(int fromIndex, int toIndex) override;

 protected:
  // A row or a column was emptied at once (Clear of its view): repaints it.
  // The data grid shows an editor over it empty too.
  virtual void LineCleared(bool row, int index);
  // A write to an ordinary column; the data grid wraps it in its hooks.
  virtual void WriteCell(int col, int row, std::string value);
  void StoreCell(int col, int row, std::string value);

  void ColCountChanged(int oldCount) override;
  void RowCountChanged(int oldCount) override;

 private:
  friend class T_StringGridStrings;
  void ClearLine(bool row, int index);
  void WriteSecondLine(int row, const std::string& value);

  SparseCellStore store_;
};

}  // namespace vc

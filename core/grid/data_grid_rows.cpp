// Rows appended, inserted and deleted from the keyboard. Rows that move
// take their cells, second line and height along; their cells raise no
// write events.
#include <exception>

#include "core/grid/data_grid.h"

namespace vc {

namespace {

// Cell events stay suppressed for a scope, and are restored on every path.
class QuietCells {
 public:
  explicit QuietCells(TDataGrid& grid) : grid_(grid), was_(grid.CellEventsSuppressed()) {
    grid_.SuppressCellEvents(true);
  }
  ~QuietCells() { grid_.SuppressCellEvents(was_); }
  QuietCells(const QuietCells&) = delete;
  QuietCells& operator=(const QuietCells&) = delete;

 private:
  TDataGrid& grid_;
  bool was_;
};

}  // namespace

void TDataGrid::CopyRow(int from, int to) {
  for (int col = 0; col < ColCount(); ++col) SetCells(col, to, Cells(col, from));
  SetCells(kSecondLineColumn, to, Cells(kSecondLineColumn, from));
  SetRowHeights(to, RowHeights(from));
}

void TDataGrid::EmptyRow(int row, int firstCol) {
  for (int col = firstCol; col < ColCount(); ++col) SetCells(col, row, std::string());
  SetCells(kSecondLineColumn, row, std::string());
  ResetRowHeight(row);
}

void TDataGrid::Post(unsigned message) {
  if (View()) View()->PostToGrid(message);
}

void TDataGrid::AppendRow() {
  if (BeforeInsert) BeforeInsert(*this);
  SetRowCount(RowCount() + 1);
  const int row = RowCount() - 1;
  InvalidateRow(row);
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(*this, Col(), row, canSelect);
  if (AfterInsert) AfterInsert(*this);
}

void TDataGrid::InsertRow(int aRow, bool focusAfter) {
  if (!DataGridOptions.Contains(TDataGridOption::dgoAppendRow) ||
      !DataGridOptions.Contains(TDataGridOption::dgoInsertRow) || aRow < FixedRows() ||
      aRow > RowCount())
    return;
  if (BeforeInsert) BeforeInsert(*this);
  const int col = Col();
  {
    QuietCells quiet(*this);
    SetRowCount(RowCount() + 1);
    const bool wasLoading = Loading();
    if (!wasLoading) {
      HideEditor();
      BeginLoading();
    }
    for (int row = RowCount() - 1; row > aRow; --row) CopyRow(row - 1, row);
    if (!wasLoading) {
      EndLoading(false);
      HideEditor();
    }
    EmptyRow(aRow, 0);
  }
  InvalidateGrid();
  MoveCursor(col, aRow);
  if (focusAfter) Post(kGridFocusMessage);
  if (AfterInsert) AfterInsert(*this);
}

void TDataGrid::DeleteRow(int aRow, bool focusAfter) {
  if (!DataGridOptions.Contains(TDataGridOption::dgoDeleteRow) || aRow < FixedRows() ||
      aRow >= RowCount())
    return;
  const int target = aRow == FixedRows() ? aRow : aRow - 1;
  try {
    if (BeforeDelete) BeforeDelete(*this);
    const int col = Col();
    const bool onlyRow = RowCount() - FixedRows() == 1;
    if (onlyRow || (RowCountMin() > 0 && RowCountMin() >= RowCount())) {
      HideEditor();
      EmptyRow(aRow, FixedCols());  // the marker keeps its kind
      HideEditor();
    } else {
      HideEditor();
      BeginLoading();
      for (int row = aRow; row < RowCount() - 1; ++row) CopyRow(row + 1, row);
      EndLoading(false);
      HideEditor();
      EmptyRow(RowCount() - 1, 0);
      SetRowCount(RowCount() - 1);
      HideEditor();
    }
    InvalidateGrid();
    MoveCursor(col, std::min(target, RowCount() - 1));
    if (focusAfter) Post(kGridFocusMessage);
  } catch (const std::exception& e) {
    if (ShowPlainMessage) ShowPlainMessage(e.what());
  }
}

}  // namespace vc

#include "core/grid/custom_grid.h"

#include <algorithm>

#include "core/grid/grid_error.h"

namespace vc {

namespace {
// The size tables of the grid stay below this many entries.
constexpr int kMaxGridSize = 0x7FFFFFD;

void CheckSize(int value) {
  if (value > kMaxGridSize) throw EInvalidGridOperation(kGridTooLarge);
}
}  // namespace

T_CustomGrid::T_CustomGrid()
    : colWidths_(std::size_t(colCount_), defaultColWidth_),
      rowHeights_(std::size_t(rowCount_), defaultRowHeight_) {}

void T_CustomGrid::SetColCount(int value) {
  value = std::max(value, 1);
  if (value == colCount_) return;
  CheckSize(value);
  if (value <= fixedCols_) fixedCols_ = value - 1;
  const int old = colCount_;
  colWidths_.resize(std::size_t(value), defaultColWidth_);
  colCount_ = value;
  col_ = std::min(col_, value - 1);
  ColCountChanged(old);
  SetLeftCol(leftCol_);
}

void T_CustomGrid::SetRowCount(int value) {
  value = std::max(value, 2);
  if (value == rowCount_) return;
  CheckSize(value);
  if (value <= fixedRows_) fixedRows_ = value - 1;
  const int old = rowCount_;
  rowHeights_.resize(std::size_t(value), defaultRowHeight_);
  rowCount_ = value;
  row_ = std::min(row_, value - 1);
  RowCountChanged(old);
  SetTopRow(topRow_);
  RaiseUserHeight();
}

void T_CustomGrid::SetFixedCols(int value) {
  if (value < 0 || value >= colCount_) throw EInvalidGridOperation(kGridIndexOutOfRange);
  fixedCols_ = value;
  col_ = std::max(col_, value);
  SetLeftCol(leftCol_);
}

void T_CustomGrid::SetFixedRows(int value) {
  if (value < 0 || value >= rowCount_) throw EInvalidGridOperation(kGridIndexOutOfRange);
  fixedRows_ = value;
  row_ = std::max(row_, value);
  SetTopRow(topRow_);
}

void T_CustomGrid::SetDefaultColWidth(int value) {
  defaultColWidth_ = value;
  std::fill(colWidths_.begin(), colWidths_.end(), value);
}

void T_CustomGrid::SetDefaultRowHeight(int value) {
  defaultRowHeight_ = value;
  std::fill(rowHeights_.begin(), rowHeights_.end(), value);
  RaiseUserHeight();
}

int T_CustomGrid::ColWidths(int col) const {
  return (col >= 0 && col < colCount_) ? colWidths_[std::size_t(col)] : defaultColWidth_;
}

void T_CustomGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= colCount_) throw EInvalidGridOperation(kGridIndexOutOfRange);
  if (colWidths_[std::size_t(col)] == width) return;
  colWidths_[std::size_t(col)] = width;
  InvalidateGrid();
  LayoutChanged();
}

int T_CustomGrid::RowHeights(int row) const {
  return (row >= 0 && row < rowCount_) ? rowHeights_[std::size_t(row)] : defaultRowHeight_;
}

void T_CustomGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= rowCount_) throw EInvalidGridOperation(kGridIndexOutOfRange);
  if (rowHeights_[std::size_t(row)] == height) return;
  rowHeights_[std::size_t(row)] = height;
  RaiseUserHeight();
  InvalidateGrid();
  LayoutChanged();
}

void T_CustomGrid::ResetRowHeight(int row) {
  if (row >= 0 && row < rowCount_) SetRowHeights(row, defaultRowHeight_);
}

void T_CustomGrid::MoveCursor(int col, int row) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
    throw EInvalidGridOperation(kGridIndexOutOfRange);
  if (col == col_ && row == row_) return;
  HideEditor();
  InvalidateCell(col_, row_);
  col_ = col;
  row_ = row;
  ScrollInView(col, row);
  InvalidateCell(col, row);
  if (editorMode_) ShowEditor();
}

bool T_CustomGrid::FocusCell(int col, int row) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
    throw EInvalidGridOperation(kGridIndexOutOfRange);
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(*this, col, row, canSelect);
  if (!canSelect) return false;
  MoveCursor(col, row);
  return true;
}

void T_CustomGrid::SetEditorMode(bool on) {
  editorMode_ = on;
  if (on)
    ShowEditor();
  else
    HideEditor();
}

void T_CustomGrid::MoveCursorHome() {
  col_ = std::min(1, colCount_ - 1);
  row_ = 1;  // a grid always has a second row
  ScrollInView(col_, row_);
}

void T_CustomGrid::SetSecondLine(bool value) {
  secondLine_ = value;
  const int height = value ? 2 * defaultRowHeight_ : defaultRowHeight_;
  std::fill(rowHeights_.begin() + 1, rowHeights_.end(), height);
  RaiseUserHeight();
}

void T_CustomGrid::RaiseUserHeight() {
  if (cellInvalidation_ && OnUserHeigth) OnUserHeigth(*this);
}

}  // namespace vc

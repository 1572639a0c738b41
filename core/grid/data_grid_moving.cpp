// Columns and rows the user moves with the mouse: a column takes its
// TColumn along (the order of the columns is the order shown, and the
// stream is written in it); a row its cells, second line, height and
// bookmark.
#include <vector>

#include "core/base/strings.h"
#include "core/grid/data_grid.h"

namespace vc {

namespace {

const char kMovingText[] = "Verschieben..";

}  // namespace

void TDataGrid::ColumnMoved(int fromIndex, int toIndex) {
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= ColCount() ||
      toIndex >= ColCount())
    return;
  HideEditor();
  columns_.Move(fromIndex, toIndex);
  T_StringGrid::ColumnMoved(fromIndex, toIndex);
}

void TDataGrid::RowMoved(int fromIndex, int toIndex) {
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= RowCount() ||
      toIndex >= RowCount())
    return;
  HideEditor();
  std::vector<int> marked = bookmarks_.Rows();
  bookmarks_.Clear();
  for (int row : marked) {
    if (row == fromIndex) row = toIndex;
    else if (fromIndex < toIndex && row > fromIndex && row <= toIndex) --row;
    else if (toIndex < fromIndex && row >= toIndex && row < fromIndex) ++row;
    bookmarks_.Add(row);
  }
  T_StringGrid::RowMoved(fromIndex, toIndex);
}

std::string TDataGrid::RowDragText(int row) const {
  const std::string position = Trim(Cells(ColumnIndexOfField("Pos."), row));
  const std::string name = Trim(Cells(ColumnIndexOfField("Bezeichnung1"), row));
  if (position.empty() && name.empty()) return std::string("    ") + kMovingText;
  return "    " + Trim("Pos." + position + " " + name);
}

std::string TDataGrid::ColumnDragText(int col) const {
  return col >= 0 && col < columns_.Count() ? columns_[col].Title().Caption() : std::string();
}

TFont TDataGrid::ColumnDragFont(int col) const {
  return col >= 0 && col < columns_.Count() ? columns_[col].Title().Font() : Font;
}

TAlignment TDataGrid::ColumnDragAlignment(int col) const {
  return col >= 0 && col < columns_.Count() ? columns_[col].Title().Alignment()
                                            : TAlignment::taLeftJustify;
}

}  // namespace vc

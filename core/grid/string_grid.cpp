#include "core/grid/string_grid.h"

#include "core/base/strings.h"

namespace vc {

namespace {
bool Addressable(int col, int row) { return row >= 0 && col >= kSecondLineColumn; }

// The text a string list gives back after taking `value` as its text: lines
// joined by CR LF, the final line end removed.
std::string AsLineList(const std::string& value) {
  std::string text = JoinLinesCrLf(SplitLines(value));
  if (!text.empty()) text.resize(text.size() - 2);
  return text;
}
}  // namespace

CellText T_StringGrid::Cells(int col, int row) const {
  if (!Addressable(col, row) || col == kNoColumn) return CellText();
  if (col == kSecondLineColumn) return CellText(store_.SecondLine(row));
  return CellText(store_.Text(col, row));
}

void T_StringGrid::SetCells(int col, int row, std::string value) {
  if (!Addressable(col, row) || col == kNoColumn) return;
  if (col == kSecondLineColumn)
    WriteSecondLine(row, value);
  else
    WriteCell(col, row, std::move(value));
}

void T_StringGrid::WriteSecondLine(int row, const std::string& value) {
  if (UseSecondLine) store_.SetSecondLine(row, AsLineList(value));
  if (value.empty() || !UseSecondLine) ResetRowHeight(row);
  // The second line spans several columns below the row's first line.
  InvalidateRow(row);
}

void T_StringGrid::WriteCell(int col, int row, std::string value) {
  StoreCell(col, row, std::move(value));
}

void T_StringGrid::StoreCell(int col, int row, std::string value) {
  store_.SetText(col, row, value);
}

void T_StringGrid::SetRowCells(int row, const RowWrites& writes) {
  if (row < 0) return;
  if (CellWritesQuiet(row)) {
    store_.WriteRow(row, writes);
    return;
  }
  for (std::size_t i = 0; i < writes.Count(); ++i)
    SetCells(writes.Column(i), row, std::string(writes.Text(i)));
}

bool T_StringGrid::CellWritesQuiet(int /*row*/) const { return true; }

void* T_StringGrid::Objects(int col, int row) const {
  return (row >= 0 && col >= 0) ? store_.Object(col, row) : nullptr;
}

void T_StringGrid::SetObjects(int col, int row, void* object) {
  if (row >= 0 && col >= 0) store_.SetObject(col, row, object);
}

void T_StringGrid::ClearLine(bool row, int index) {
  if (row) {
    store_.ClearRow(index);
  } else {
    for (int r = 0; r < RowCount(); ++r) {
      store_.SetText(index, r, std::string_view());
      store_.SetObject(index, r, nullptr);
    }
  }
  LineCleared(row, index);
}

void T_StringGrid::LineCleared(bool row, int index) {
  if (row)
    InvalidateRow(index);
  else
    InvalidateCol(index);
}

namespace {

// Rotates the entries of one line of cells so that the one at from lands
// at to; get and set reach the entries by index.
template <typename Get, typename Set>
void Rotate(int from, int to, Get get, Set set) {
  const int step = from < to ? 1 : -1;
  auto moved = get(from);
  for (int i = from; i != to; i += step) set(i, get(i + step));
  set(to, std::move(moved));
}

}  // namespace

void T_StringGrid::ColumnMoved(int fromIndex, int toIndex) {
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= ColCount() ||
      toIndex >= ColCount())
    return;
  for (int row = 0; row < RowCount(); ++row) {
    Rotate(fromIndex, toIndex, [&](int c) { return std::string(store_.Text(c, row)); },
           [&](int c, std::string text) { store_.SetText(c, row, text); });
    Rotate(fromIndex, toIndex, [&](int c) { return store_.Object(c, row); },
           [&](int c, void* object) { store_.SetObject(c, row, object); });
  }
  T_CustomGrid::ColumnMoved(fromIndex, toIndex);
}

void T_StringGrid::RowMoved(int fromIndex, int toIndex) {
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= RowCount() ||
      toIndex >= RowCount())
    return;
  for (int col = 0; col < ColCount(); ++col) {
    Rotate(fromIndex, toIndex, [&](int r) { return std::string(store_.Text(col, r)); },
           [&](int r, std::string text) { store_.SetText(col, r, text); });
    Rotate(fromIndex, toIndex, [&](int r) { return store_.Object(col, r); },
           [&](int r, void* object) { store_.SetObject(col, r, object); });
  }
  Rotate(fromIndex, toIndex, [&](int r) { return std::string(store_.SecondLine(r)); },
         [&](int r, std::string text) { store_.SetSecondLine(r, text); });
  T_CustomGrid::RowMoved(fromIndex, toIndex);
}

void T_StringGrid::ColCountChanged(int oldCount) {
  if (ColCount() < oldCount) store_.DropColumnsFrom(ColCount());
}

void T_StringGrid::RowCountChanged(int oldCount) {
  if (RowCount() < oldCount) store_.DropRowsFrom(RowCount());
}

}  // namespace vc

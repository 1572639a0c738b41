// Sizing and moving the current column and row from the keyboard, where the
// options allow the mouse to: no system control gives these a key, so they
// follow the nearest conventions (moving a table row in a word processor is
// Alt+Shift+Up/Down) on keys the grid and its editors had no use for. They
// go the mouse's way: the same smallest size, the same moves.
#include <algorithm>

#include "core/base/virtual_keys.h"
#include "core/grid/custom_grid.h"

namespace vc {

namespace {

// Pixels a key press sizes by, about one character of the grid's font.
constexpr int kKeySizingStep = 8;
// Nothing is sized below this (as with the mouse).
constexpr int kSmallestSize = 4;
// Nor above this: a column or row stays a good deal smaller than a screen.
constexpr int kLargestSize = 2000;

}  // namespace

T_CustomGrid::LayoutKeyKind T_CustomGrid::LayoutKeyOf(int key, TShiftState shift) {
  const bool ctrl = shift.Contains(TShiftFlag::ssCtrl), alt = shift.Contains(TShiftFlag::ssAlt);
  if (!shift.Contains(TShiftFlag::ssShift) || ctrl == alt) return LayoutKeyKind::None;
  const bool horizontal = key == vk::Left || key == vk::Right;
  if (!horizontal && key != vk::Up && key != vk::Down) return LayoutKeyKind::None;
  if (ctrl) return horizontal ? LayoutKeyKind::SizeColumn : LayoutKeyKind::SizeRow;
  return horizontal ? LayoutKeyKind::MoveColumn : LayoutKeyKind::MoveRow;
}

bool T_CustomGrid::LayoutKey(int key, TShiftState shift) {
  const LayoutKeyKind kind = LayoutKeyOf(key, shift);
  const int step = key == vk::Left || key == vk::Up ? -1 : 1;
  switch (kind) {
    case LayoutKeyKind::SizeColumn: {
      if (!Options.Contains(TGridOption::goColSizing) || !ColumnInSight(col_)) return false;
      SetColWidths(col_, std::clamp(ColWidths(col_) + step * kKeySizingStep, kSmallestSize, kLargestSize));
      ScrollInView(col_, row_);
      return true;
    }
    case LayoutKeyKind::SizeRow:
      if (!Options.Contains(TGridOption::goRowSizing)) return false;
      SetRowHeights(row_, std::clamp(RowHeights(row_) + step * kKeySizingStep, kSmallestSize, kLargestSize));
      ScrollInView(col_, row_);
      return true;
    case LayoutKeyKind::MoveColumn: {
      if (!Options.Contains(TGridOption::goColMoving)) return false;
      // Past hidden columns: a swap with one would show no change.
      int to = col_ + step;
      while (to >= fixedCols_ && to < colCount_ && !ColumnInSight(to)) to += step;
      if (to >= fixedCols_ && to < colCount_) ColumnMoved(col_, to);
      ScrollInView(col_, row_);
      return true;  // at the edge the column stays, and the key is spent
    }
    case LayoutKeyKind::MoveRow: {
      if (!Options.Contains(TGridOption::goRowMoving)) return false;
      const int to = row_ + step;
      if (to >= fixedRows_ && to < rowCount_) RowMoved(row_, to);
      ScrollInView(col_, row_);
      return true;
    }
    case LayoutKeyKind::None:
      break;
  }
  return false;
}

}  // namespace vc

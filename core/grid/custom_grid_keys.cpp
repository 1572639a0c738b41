// The base grid's keys: the cursor moves by cells, pages and ends; Tab
// walks the cells; F2 and typing open the editor. Hidden columns are
// passed over.
#include <algorithm>

#include "core/base/virtual_keys.h"
#include "core/grid/custom_grid.h"

namespace vc {

namespace {

bool Has(TShiftState shift, TShiftFlag flag) { return shift.Contains(flag); }

}  // namespace

void T_CustomGrid::KeyDown(int& key, TShiftState shift) { BaseKeyDown(key, shift); }

void T_CustomGrid::BaseKeyDown(int& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(*this, key, shift);
  if (key == 0) return;
  const bool ctrl = Has(shift, TShiftFlag::ssCtrl);
  const bool rowSelect = Options.Contains(TGridOption::goRowSelect);
  const int firstRow = fixedRows_, lastRow = rowCount_ - 1;
  const int used = key;
  key = 0;
  switch (used) {
    case vk::Up:
    case vk::Down: {
      const int step = used == vk::Up ? -1 : 1;
      if (ctrl)
        SetTopRow(topRow_ + step);
      else
        FocusCell(col_, std::clamp(row_ + step, firstRow, lastRow));
      return;
    }
    case vk::Left:
    case vk::Right:
    case vk::Return: {
      const int step = used == vk::Left ? -1 : 1;
      if (ctrl) {
        MoveColumns(step * VisibleColCount());
      } else if (rowSelect) {
        FocusCell(col_, std::clamp(row_ + step, firstRow, lastRow));
      } else {
        MoveColumns(step);
      }
      return;
    }
    case vk::Prior:
    case vk::Next: {
      const bool up = used == vk::Prior;
      if (ctrl) {
        FocusCell(col_, up ? topRow_ : std::min(lastRow, topRow_ + VisibleRowCount() - 1));
      } else {
        const int page = VisibleRowCount();
        SetTopRow(topRow_ + (up ? -page : page));
        FocusCell(col_, std::clamp(row_ + (up ? -page : page), firstRow, lastRow));
      }
      return;
    }
    case vk::Home:
    case vk::End: {
      const bool home = used == vk::Home;
      int col = col_, row = row_;
      if (ctrl || !rowSelect) {
        col = fixedCols_;
        while (col < colCount_ - 1 && !ColumnInSight(col)) ++col;
        if (!home) {
          col = colCount_ - 1;
          while (col > fixedCols_ && !ColumnInSight(col)) --col;
        }
      }
      if (ctrl || rowSelect) row = home ? firstRow : lastRow;
      FocusCell(col, row);
      return;
    }
    case vk::Tab:
      if (Options.Contains(TGridOption::goTabs)) {
        TabTo(!Has(shift, TShiftFlag::ssShift));
        return;
      }
      break;
    case vk::Escape:
      if (CancelDrag()) return;
      break;
    case vk::F2:
      SetEditorMode(true);
      return;
    default:
      break;
  }
  key = used;  // not a key of the grid
}

void T_CustomGrid::MoveColumns(int delta) {
  int col = col_;
  const int step = delta < 0 ? -1 : 1;
  for (int left = std::abs(delta); left > 0;) {
    int next = col + step;
    while (next >= fixedCols_ && next < colCount_ && !ColumnInSight(next)) next += step;
    if (next < fixedCols_ || next >= colCount_) break;
    col = next;
    --left;
  }
  if (col != col_) FocusCell(col, row_);
}

void T_CustomGrid::TabTo(bool forward) {
  int col = col_, row = row_;
  // At most one full round over the cells of two rows finds a column in sight.
  for (int guard = 0; guard < 2 * colCount_ + 2; ++guard) {
    col += forward ? 1 : -1;
    if (col >= colCount_) {
      col = fixedCols_;
      row = row + 1 < rowCount_ ? row + 1 : fixedRows_;
    } else if (col < fixedCols_) {
      col = colCount_ - 1;
      row = row > fixedRows_ ? row - 1 : rowCount_ - 1;
    }
    if (ColumnInSight(col)) break;
  }
  FocusCell(col, row);
}

void T_CustomGrid::KeyPress(char c) {
  if (!Options.Contains(TGridOption::goEditing)) return;
  if (c != '\b' && static_cast<unsigned char>(c) < 32) return;
  SetEditorMode(true);
  EditorKeyPress(c);
}

}  // namespace vc

// The keys of the order-line grid: Enter, End, Left and Right walk the
// navigable columns, Enter and Down at the end append a row, Ctrl+Insert
// and Ctrl+Delete insert and delete one; every other key goes to the base
// grid. And the keys inside the editors: which go to the grid, which stay.
#include "core/base/virtual_keys.h"
#include "core/grid/data_grid.h"
#include "core/grid/line_kind.h"

namespace vc {

namespace {

// Columns narrower than this are passed over by the order-line keys.
constexpr int kNarrowestNavigable = 16;

}  // namespace

bool TDataGrid::Navigable(int col) const {
  if (col < 0 || col >= ColCount() || ColWidths(col) < kNarrowestNavigable) return false;
  if (col >= columns_.Count()) return true;
  return !columns_[col].ReadOnly() || OverridesReadOnly(LineKind(Row()));
}

int TDataGrid::NextNavigable(int col) const {
  for (int c = col + 1; c < ColCount(); ++c)
    if (Navigable(c)) return c;
  return ColCount() - 1;
}

void TDataGrid::KeyDown(int& key, TShiftState shift) {
  if (LayoutKey(key, shift) || OrderLineKey(key, shift)) {
    key = 0;
    return;
  }
  BaseKeyDown(key, shift);
}

bool TDataGrid::OrderLineKey(int key, TShiftState shift) {
  const bool ctrl = shift.Contains(TShiftFlag::ssCtrl);
  const bool plain = !ctrl && !shift.Contains(TShiftFlag::ssAlt);
  const int col = Col(), row = Row();
  const int lastCol = ColCount() - 1, lastRow = RowCount() - 1;
  auto moveTo = [&](int c) {
    FocusCell(c, row);
    return true;
  };
  // A move over the navigable columns: to the next one, unless that is
  // merely the neighbour or the last column and cannot be edited.
  auto worthMoving = [&](int next) {
    return (next != col + 1 && next != lastCol) || Navigable(next);
  };
  if (plain) {
    switch (key) {
      case vk::Return:
        if (col < lastCol && worthMoving(NextNavigable(col))) return moveTo(NextNavigable(col));
        if (gridReadOnly_) {
          FocusCell(std::min(1, lastCol), std::min(1, lastRow));
          return true;
        }
        break;
      case vk::End: {
        int target = 1;
        for (int c = lastCol; c >= 1; --c)
          if (Navigable(c)) {
            target = c;
            break;
          }
        return moveTo(std::min(target, lastCol));
      }
      case vk::Left: {
        int found = -1;
        for (int c = col - 1; c >= 1; --c)
          if (Navigable(c)) {
            found = c;
            break;
          }
        if (found == col - 1) return false;  // the base grid moves one column
        if (found >= 1) moveTo(found);
        return true;
      }
      case vk::Right:
        if (col >= lastCol) return false;
        if (worthMoving(NextNavigable(col))) moveTo(NextNavigable(col));
        return true;
      default:
        break;
    }
  }
  if (gridReadOnly_) return false;
  const bool append = DataGridOptions.Contains(TDataGridOption::dgoAppendRow);
  if (key == vk::Return && plain && col >= lastCol && append) {
    if (row == lastRow) {
      AppendRow();
      int first = 1;
      for (int c = 1; c <= lastCol; ++c)
        if (Navigable(c)) {
          first = c;
          break;
        }
      FocusCell(std::min(first, lastCol), std::min(row + 1, RowCount() - 1));
    } else {
      InsertRow(row + 1, true);
      FocusCell(std::min(1, lastCol), row + 1);
    }
    return true;
  }
  if (key == vk::Down && !ctrl && row == lastRow && append) {
    AppendRow();
    return false;  // the base grid moves down into the new row
  }
  if (key == vk::Insert && ctrl && DataGridOptions.Contains(TDataGridOption::dgoInsertRow)) {
    InsertRow(row, true);
    return true;
  }
  if (key == vk::Delete && ctrl && DataGridOptions.Contains(TDataGridOption::dgoDeleteRow)) {
    DeleteRow(row, true);
    return true;
  }
  return false;
}

void TDataGrid::EditorKeyDown(int& key, TShiftState shift) {
  if (!activeEditor_) return;
  // Sizing and moving work from the editor too, but Ctrl+Shift+Left/Right:
  // they stay the edit control's selection by words.
  if (LayoutKeyOf(key, shift) != LayoutKeyKind::SizeColumn && LayoutKey(key, shift)) {
    key = 0;
    return;
  }
  if (activeEditor_->Kind() == TInplaceEditorKind::SecondEdit)
    SecondEditorKey(key, shift);
  else
    CellEditorKey(key, shift);
}

void TDataGrid::CellEditorKey(int& key, TShiftState shift) {
  TInplaceEdit& editor = *activeEditor_;
  const bool ctrl = shift.Contains(TShiftFlag::ssCtrl);
  const bool alt = shift.Contains(TShiftFlag::ssAlt);
  bool toGrid = false;
  switch (key) {
    case vk::Tab:
    case vk::Prior:
    case vk::Next:
    case vk::Return:
    case vk::Escape:
      toGrid = true;
      break;
    case vk::Up:
    case vk::Down:
      toGrid = !alt;
      break;
    case vk::Left:
    case vk::Home:
      toGrid = !ctrl && (editor.AllSelected() || editor.CaretAtStart());
      break;
    case vk::Right:
    case vk::End:
      toGrid = !ctrl && (editor.AllSelected() || editor.CaretAtEnd());
      break;
    case vk::Insert:
      if (ctrl) {
        toGrid = true;
      } else if (shift.Contains(TShiftFlag::ssShift) && !editor.Modifiable()) {
        key = 0;  // no paste into a cell that may not change
      }
      break;
    case vk::Delete:
      if (ctrl)
        toGrid = true;
      else if (!editor.Modifiable())
        key = 0;
      break;
    case vk::F2:
      if (editor.Kind() == TInplaceEditorKind::GridEdit && shift.Empty()) {
        key = 0;
        static_cast<TI_InplaceGridEdit&>(editor).ClickButton();
        return;
      }
      if (OnKeyDown) OnKeyDown(*this, key, shift);
      if (key == vk::F2) editor.SetSelection(int(editor.Text().size()), 0);
      key = 0;
      return;
    case vk::F8:
      key = 0;
      StartSecondLineMode();
      return;
    default:
      break;
  }
  if (!toGrid) return;
  int gridKey = key;
  key = 0;  // the grid's, whether it uses it or not
  KeyDown(gridKey, shift);
}

void TDataGrid::SecondEditorKey(int& key, TShiftState shift) {
  TInplaceEdit& editor = *activeEditor_;
  switch (key) {
    case vk::Escape:
    case vk::F8:
      key = 0;
      EndSecondLineMode();
      return;
    case vk::Back:
    case vk::Delete:
      if (editor.Text().empty()) {
        key = 0;
        EndSecondLineMode();
      }
      return;
    case vk::F2: {
      key = 0;
      if (gridReadOnly_) return;
      int gridKey = vk::F2;
      TShiftState marked = shift;
      marked.Include(TShiftFlag::ssMiddle);
      KeyDown(gridKey, marked);
      return;
    }
    case vk::Tab:
      if (shift.Contains(TShiftFlag::ssCtrl)) return;  // the memo's
      {
        int gridKey = key;
        key = 0;
        KeyDown(gridKey, shift);
      }
      return;
    default:
      return;
  }
}

void TDataGrid::EditorKeyPress(char c) {
  if (!activeEditor_) return;
  activeEditor_->TypeChar(c);
  // A real edit control shows what the model typed.
  if (activeEditor_ && View()) View()->EditorChanged();
}

}  // namespace vc

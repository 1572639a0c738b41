// The columns' popup menus over the grid: which one a right click or the
// keyboard opens, and where.
#include "core/base/virtual_keys.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/popup_menu.h"

namespace vc::ui {

bool IsContextMenuKey(int key, ShiftState shift) {
  if (shift.ctrl || shift.alt) return false;
  return (key == vk::F10 && shift.shift) || (key == vk::Apps && !shift.shift);
}

GridMenuPlace ColumnMenuPlace(const TDataGrid& grid, std::optional<TPoint> clientPoint) {
  GridMenuPlace place;
  TGridCoord cell{grid.Col(), grid.Row()};
  if (clientPoint) cell = grid.MouseCoord(clientPoint->X, clientPoint->Y);
  if (cell.X < grid.FixedCols() || cell.Y < grid.FixedRows() || cell.X >= grid.Columns().Count())
    return place;
  TPopupMenu* menu = grid.Columns()[cell.X].PopupMenu;
  if (!menu || !menu->AutoPopup) return place;
  place.menu = menu;
  if (clientPoint) {
    place.at = *clientPoint;
  } else {
    // The current cell is kept in sight; should it be hidden all the same,
    // the menu opens at the grid's corner.
    const TRect rect = grid.CellRect(cell.X, cell.Y);
    if (!rect.Empty()) place.at = TPoint{rect.Left, rect.Bottom};
  }
  return place;
}

bool DataGridControl::ContextMenu(std::optional<TPoint> clientPoint) {
  const GridMenuPlace place = ColumnMenuPlace(Grid, clientPoint);
  if (!place.menu) return false;
  place.menu->Popup(*this, ClientToScreen(place.at));
  return true;
}

}  // namespace vc::ui

#include "core/ui/accessibility/data_grid_accessible.h"

#include <algorithm>

#include "core/grid/display_text.h"
#include "core/grid/line_kind.h"
#include "core/platform/platform.h"

namespace vc::ui {

std::vector<int> DataGridAccessible::VisibleColumns() const {
  std::vector<int> columns;
  for (int col = 0; col < grid_->ColCount(); ++col)
    if (grid_->ColWidths(col) >= 0) columns.push_back(col);
  return columns;
}

int DataGridAccessible::ChildCount(const AccessiblePath& path) const {
  if (path.empty()) return grid_->RowCount();
  if (path.size() == 1) return int(VisibleColumns().size());
  return 0;
}

AccessibleElement DataGridAccessible::Cell(int col, int row) const {
  AccessibleElement element;
  const TDataGridColumns& columns = grid_->Columns();
  const TColumn* column = col < columns.Count() ? &columns[col] : nullptr;
  const std::string title = column ? column->Title().Caption() : std::string();
  if (row < grid_->FixedRows()) {
    element.role = AccessibleRole::ColumnHeader;
    element.name = title.empty() ? std::string(grid_->Cells(col, row)) : title;
    element.states = kAccReadOnly;
  } else {
    element.role = AccessibleRole::Cell;
    element.description = title;
    const char kind = grid_->LineKind(row);
    if (col == 0)
      element.name = LineKindLetter(LineKindOf(std::string(grid_->Cells(0, row))));
    else if (col < grid_->FixedCols())
      element.name = std::string(grid_->Cells(col, row));
    else
      element.name = DisplayText(*grid_, col, row, CurrentPlatform().FormatSettings());
    element.states = kAccFocusable | kAccSelectable;
    const bool readOnly = col < grid_->FixedCols() || grid_->GridReadOnly() ||
                          (column && column->ReadOnly() && !OverridesReadOnly(kind));
    if (readOnly) element.states |= kAccReadOnly;
    if (col == grid_->Col() && row == grid_->Row()) element.states |= kAccFocused | kAccSelected;
  }
  if (grid_->CellRect(col, row).Empty()) element.states |= kAccOffscreen;
  return element;
}

AccessibleElement DataGridAccessible::Element(const AccessiblePath& path) const {
  AccessibleElement element;
  if (path.empty()) {
    element.role = AccessibleRole::Table;
    element.states = kAccFocusable;
    return element;
  }
  const int row = path[0];
  if (path.size() == 1) {
    element.role = AccessibleRole::Row;
    element.name = row < grid_->FixedRows()
                       ? std::string("Spaltentitel")
                       : "Zeile " + std::to_string(row - grid_->FixedRows() + 1);
    if (grid_->RowTop(row) < 0) element.states |= kAccOffscreen;
    return element;
  }
  const std::vector<int> columns = VisibleColumns();
  if (path.size() != 2 || row < 0 || row >= grid_->RowCount() || path[1] < 0 ||
      path[1] >= int(columns.size())) {
    element.role = AccessibleRole::Cell;
    return element;
  }
  return Cell(columns[std::size_t(path[1])], row);
}

std::optional<Rect> DataGridAccessible::Bounds(const AccessiblePath& path) const {
  if (path.empty() || path[0] < 0 || path[0] >= grid_->RowCount()) return std::nullopt;
  const std::vector<int> columns = VisibleColumns();
  std::vector<int> wanted = columns;
  if (path.size() == 2) {
    if (path[1] < 0 || path[1] >= int(columns.size())) return std::nullopt;
    wanted = {columns[std::size_t(path[1])]};
  }
  // A row is the cells of it in sight.
  TRect all{};
  bool found = false;
  for (int col : wanted) {
    const TRect cell = grid_->CellRect(col, path[0]);
    if (cell.Empty()) continue;
    if (!found) {
      all = cell;
      found = true;
      continue;
    }
    all.Left = std::min(all.Left, cell.Left), all.Top = std::min(all.Top, cell.Top);
    all.Right = std::max(all.Right, cell.Right), all.Bottom = std::max(all.Bottom, cell.Bottom);
  }
  if (!found) return std::nullopt;
  return Rect{all.Left, all.Top, all.Width(), all.Height()};
}

std::optional<AccessiblePath> DataGridAccessible::FocusedElement() const {
  const std::vector<int> columns = VisibleColumns();
  const auto at = std::find(columns.begin(), columns.end(), grid_->Col());
  if (at == columns.end() || grid_->Row() < 0 || grid_->Row() >= grid_->RowCount())
    return std::nullopt;
  return AccessiblePath{grid_->Row(), int(at - columns.begin())};
}

}  // namespace vc::ui

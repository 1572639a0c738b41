#pragma once
// The order-line grid as a screen reader sees it: a table with a row per
// grid row (the title row first, named "Spaltentitel"; the others "Zeile 1",
// "Zeile 2", ...) and in each row a cell per visible column (hidden
// columns, width -1, are left out). A title cell is a column header named
// with its caption; a data cell is named with the text it shows (display
// masks applied, the marker column's line-kind letter) and described with
// its column's title, so that moving to it reads "Stück, 4". The grid's
// current cell is the focused and selected one; a cell that cannot be
// edited is read-only, one scrolled out of sight off-screen.
#include "core/grid/data_grid.h"
#include "core/ui/accessibility/accessible_tree.h"

namespace vc::ui {

class DataGridAccessible : public AccessibleTree {
 public:
  explicit DataGridAccessible(TDataGrid& grid) : grid_(&grid) {}

  int ChildCount(const AccessiblePath& path) const override;
  AccessibleElement Element(const AccessiblePath& path) const override;
  std::optional<Rect> Bounds(const AccessiblePath& path) const override;
  std::optional<AccessiblePath> FocusedElement() const override;

  // The grid columns shown, in order: the index of a cell within its row
  // is its place here.
  std::vector<int> VisibleColumns() const;

 private:
  AccessibleElement Cell(int col, int row) const;

  TDataGrid* grid_;  // not owned
};

}  // namespace vc::ui

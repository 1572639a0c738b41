#include "core/grid/order_line_grid.h"

#include "core/grid/order_line_columns.h"

namespace vc {

namespace {
// The preview view's font, which its grid takes over.
const TFont kViewFont{"Tahoma", -11, clWindowText, {}};
}  // namespace

void ConfigureOrderLineGrid(TDataGrid& grid) {
  using O = TGridOption;
  using D = TDataGridOption;
  grid.BorderStyle = TBorderStyle::bsNone;
  grid.Color = clWhite;
  grid.Font = kViewFont;
  grid.MinHeight = 30;
  grid.ShowHint = false;
  grid.SetDefaultRowHeight(17);
  ApplyStandardOrderLineColumns(grid);
  grid.SetRowCount(2);
  grid.Options = {O::goFixedVertLine, O::goFixedHorzLine, O::goVertLine, O::goHorzLine,
                  O::goRowSizing,     O::goColSizing,     O::goRowMoving, O::goColMoving,
                  O::goEditing};
  grid.DataGridOptions = {D::dgoAppendRow, D::dgoInsertRow, D::dgoDeleteRow};
  grid.SetRowCountMin(0);
  grid.FullColumnsStreaming = false;
  grid.SetMaxSecondHeight(50);
  grid.SetSecondLine(false);
  grid.UseSecondLine = false;
  grid.SecondFont = kViewFont;
  grid.SecondReadOnly = false;
  grid.LeftStartSecond = 1;
  grid.RightEndSecond = 2;
  grid.SetSelectedIndex(1);
  grid.Loaded();
}

}  // namespace vc

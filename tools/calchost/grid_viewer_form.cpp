#include "tools/calchost/grid_viewer_form.h"

#include "core/grid/order_line_grid.h"

namespace calchost {

GridViewerForm::GridViewerForm(vc::ui::Component* owner, const std::string& caption)
    : Form(owner, "TGridViewerForm", "GridViewer") {
  SetCaption(caption);
  SetPosition(vc::ui::Position::ScreenCenter);
  Grid = new vc::ui::DataGridControl(this, "DataGridOrder");
  Grid->SetParent(this);
  Grid->SetAlign(vc::ui::Align::Client);
  vc::TDataGrid& grid = Grid->Grid;
  vc::ConfigureOrderLineGrid(grid);
  grid.UseSecondLine = true;
  grid.RightEndSecond = 5;  // second lines under "Pos." to "Bezeichnung2"
  grid.ShowBookmarks = true;
  int width = 0;
  for (int col = 0; col < grid.ColCount(); ++col) {
    const int standard = grid.ColWidths(col);
    if (col > 0 && standard > 0) grid.SetColWidths(col, int(standard * kViewerWidthFactor));
    if (grid.ColWidths(col) >= 0) width += grid.ColWidths(col) + grid.GridLineWidth;
  }
  // Room for every column in sight and a vertical scroll bar.
  SetBounds(0, 0, width + 24, 420);
  SetActiveControl(Grid);
}

}  // namespace calchost

#pragma once
// A form that holds nothing but the order-line grid, configured as the
// module configures it and filling the form: what the grid's window tests
// show and drive.
#include "core/grid/order_line_grid.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"

namespace vc::test {

class OrderGridForm : public ui::Form {
 public:
  enum class Columns { AsConfigured, Widened };

  // Widened: every visible column twice as wide, so that a cell's text and
  // its editor have room to be seen.
  OrderGridForm(ui::Component* owner, const char* caption, Columns columns)
      : Form(owner, "TOrderGridForm", "OrderGridForm") {
    SetCaption(caption);
    SetBounds(40, 40, 760, 260);
    Control = new ui::DataGridControl(this, "DataGridOrder");
    Control->SetParent(this);
    Control->SetAlign(ui::Align::Client);
    ConfigureOrderLineGrid(Control->Grid);
    if (columns == Columns::Widened)
      for (int col = 1; col < Control->Grid.ColCount(); ++col)
        if (Control->Grid.ColWidths(col) > 0)
          Control->Grid.SetColWidths(col, Control->Grid.ColWidths(col) * 2);
  }
  ui::DataGridControl* Control;  // owned by the form
};

}  // namespace vc::test

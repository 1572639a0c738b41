#include "module/forms/smart_data_grid_view.h"

#include "core/grid/order_line_grid.h"
#include "core/services/form_preparation.h"
#include "core/ui/window_system.h"

namespace vc {

TFSmartDataGridView::TFSmartDataGridView(Component* owner)
    : Form(owner, "TFSmartDataGridView", "FSmartDataGridView") {
  SetCaption("Vorschau");
  SetBorderStyle(ui::BorderStyle::None);
  SetBounds(0, 0, 438, 238);
  SetKeyPreview(true);
  gridHolder_ = new TDataGridHolder(this, "DataGridOrder");
  gridHolder_->SetParent(this);
  gridHolder_->SetAlign(ui::Align::Client);
  gridHolder_->SetColor(clWhite);
  ConfigureOrderLineGrid(gridHolder_->Grid);
  // A failed save of the order lines is said in the plain message dialog.
  gridHolder_->Grid.ShowPlainMessage = [](const std::string& text) {
    if (ui::WindowSystem* windows = ui::ActiveWindowSystem()) windows->ShowPlainMessage(text);
  };
}

}  // namespace vc

namespace vc {

// The view prepares itself like every form: placed, and coloured under its
// own name first (the owner's preparation colours it once more).
void TFSmartDataGridView::FormCreate() { PrepareForm(*this, true); }

}  // namespace vc

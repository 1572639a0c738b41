#pragma once
// The window of `calchost grid`: the order-line grid alone, set up as the
// module's grid, but keeping second lines and with columns wide enough to
// read, so that an integrator sees what a host sent and may edit it.
#include <string>

#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"

namespace calchost {

class GridViewerForm : public vc::ui::Form {
 public:
  // caption: the window's title.
  GridViewerForm(vc::ui::Component* owner, const std::string& caption);
  vc::ui::DataGridControl* Grid;  // owned by the form
};

// How much wider the viewer shows the standard columns than the module's
// hidden grid holds them.
constexpr double kViewerWidthFactor = 2.6;

}  // namespace calchost

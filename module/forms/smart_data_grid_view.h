#pragma once
// The hidden view whose grid DataGridOrder holds the order's lines while the
// module runs: the base form owns and parents it and never shows it. Only
// the grid is built here; the view's text panes are not part of the module.
#include "core/grid/data_grid.h"
#include "core/ui/form.h"

namespace vc {

// The grid as a component of the view, so that it has its place among the
// view's components (name "DataGridOrder", class "TDataGrid").
class TDataGridHolder : public ui::Control {
 public:
  TDataGridHolder(Component* owner, std::string name)
      : Control(owner, "TDataGrid", std::move(name)) {}
  TDataGrid Grid;
};

class TFSmartDataGridView : public ui::Form {
 public:
  explicit TFSmartDataGridView(Component* owner);
  TDataGrid& DataGridOrder() { return gridHolder_->Grid; }
  void FormCreate() override;

 private:
  TDataGridHolder* gridHolder_;  // owned by the form as a component
};

}  // namespace vc

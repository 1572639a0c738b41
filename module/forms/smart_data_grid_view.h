#pragma once
// The preview view: the order-line grid DataGridOrder between two read-only
// rich-text panes, RTOP above and RBOTTOM below, each separated from the
// grid by a splitter. The module's base form owns and parents one, never
// shows it, and keeps the order's lines in its grid during the exchange;
// `calchost preview` shows one. The grid is read-only here: rows can be
// sized and moved, but no key appends, inserts or deletes a row and the
// editors open read-only. When the view is freed, each visible pane's
// height goes to the user's settings.
#include <string>

#include "core/grid/data_grid.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "core/ui/rich_edit.h"
#include "core/ui/splitter.h"

namespace vc {

// The settings keys of the panes' heights, before SettingsKeySuffix.
extern const char kTopTextHeightKey[];     // "SmartDataGridInternalPreview.TopText.Height."
extern const char kBottomTextHeightKey[];  // "SmartDataGridInternalPreview.BottomText.Height."

class TFSmartDataGridView : public ui::Form {
 public:
  explicit TFSmartDataGridView(Component* owner);

  // The children, owned by the form as components.
  ui::RichEditWithLinks* RTOP;
  ui::SplitterX* SplitterX1;
  ui::DataGridControl* DataGridOrderControl;
  ui::SplitterX* SplitterX2;
  ui::RichEditWithLinks* RBOTTOM;
  TDataGrid& DataGridOrder() { return DataGridOrderControl->Grid; }

  // Appended to both height keys; nothing in the module sets it.
  std::string SettingsKeySuffix;
  // Kept free for a vertical scroll bar when the grid shows none.
  int VerticalScrollBarWidth;

  void FormCreate() override;
  // Fits the grid's columns to its width after the marker column, from
  // their designed widths; runs whenever the view's size changes.
  void FormResize() override;
  void FormDestroy() override;
  // Both panes' links open through the module's link opener.
  void RTOPHyperlinkClicked(ui::RichEditWithLinks& sender, int cpMin, int cpMax,
                            const std::string& text);

 private:
  bool fitting_ = false;
};

}  // namespace vc

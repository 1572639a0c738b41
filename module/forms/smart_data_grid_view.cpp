#include "module/forms/smart_data_grid_view.h"

#include <algorithm>
#include <initializer_list>

#include "core/base/scope_exit.h"
#include "core/grid/column_fit.h"
#include "core/grid/order_line_grid.h"
#include "core/links/open_link.h"
#include "core/services/form_preparation.h"
#include "core/services/user_settings.h"
#include "core/ui/window_system.h"

namespace vc {

const char kTopTextHeightKey[] = "SmartDataGridInternalPreview.TopText.Height.";
const char kBottomTextHeightKey[] = "SmartDataGridInternalPreview.BottomText.Height.";

namespace {

const TFont kViewFont{"Tahoma", -11, clWindowText, {}};

ui::RichEditWithLinks* MakePane(ui::Form& view, const char* name, ui::Align align, int height) {
  auto* pane = new ui::RichEditWithLinks(&view, name);
  pane->SetAlign(align);
  pane->SetHeight(height);
  pane->Border = false;
  pane->MinHeight = 30;
  pane->ReadOnly = true;
  pane->ScrollBars = ui::ScrollStyle::Both;
  pane->SetAllowObjects(true);
  return pane;
}

ui::SplitterX* MakeSplitter(ui::Form& view, const char* name, ui::Align align) {
  auto* splitter = new ui::SplitterX(&view, name);
  splitter->SetAlign(align);
  splitter->SetHeight(5);
  return splitter;
}

}  // namespace

TFSmartDataGridView::TFSmartDataGridView(Component* owner)
    : Form(owner, "TFSmartDataGridView", "FSmartDataGridView") {
  SetCaption("Vorschau");
  SetBorderStyle(ui::BorderStyle::None);
  SetBorderWidth(2);
  ui::WindowSystem* ws = ui::ActiveWindowSystem();
  VerticalScrollBarWidth = ws ? ws->VerticalScrollBarWidth() : 17;
  SetBounds(0, 0, 438, 238);
  SetColor(clBtnFace);
  SetFont(kViewFont);
  SetKeyPreview(true);
  // Created in the order of the designed form; bottom strips are parented
  // from the bottom up, as they are stacked.
  RTOP = MakePane(*this, "RTOP", ui::Align::Top, 37);
  RTOP->SetText("\r\n");
  SplitterX1 = MakeSplitter(*this, "SplitterX1", ui::Align::Top);
  DataGridOrderControl = new ui::DataGridControl(this, "DataGridOrder");
  DataGridOrderControl->SetAlign(ui::Align::Client);
  DataGridOrderControl->SetHeight(141);
  SplitterX2 = MakeSplitter(*this, "SplitterX2", ui::Align::Bottom);
  // A screen reader names each splitter after the panes it divides.
  SplitterX1->PaneBefore = "Text oben";
  SplitterX1->PaneAfter = SplitterX2->PaneBefore = "Positionen";
  SplitterX2->PaneAfter = "Text unten";
  RBOTTOM = MakePane(*this, "RBOTTOM", ui::Align::Bottom, 50);
  RBOTTOM->SetText("\r\n");
  for (ui::Control* child : std::initializer_list<ui::Control*>{
           RTOP, SplitterX1, DataGridOrderControl, RBOTTOM, SplitterX2})
    child->SetParent(this);
  ConfigureOrderLineGrid(DataGridOrder());
  auto clicked = [this](ui::RichEditWithLinks& sender, int cpMin, int cpMax,
                        const std::string& text) {
    RTOPHyperlinkClicked(sender, cpMin, cpMax, text);
  };
  RTOP->OnHyperlinkClicked = clicked;
  RBOTTOM->OnHyperlinkClicked = clicked;
}

// Prepared like every form (placed, coloured under its own name; the
// owner's preparation colours it once more), then read-only with the
// designed options back, so that rows and columns can be sized and moved
// and the editor opens, read-only.
void TFSmartDataGridView::FormCreate() {
  PrepareForm(*this, true);
  TDataGrid& grid = DataGridOrder();
  grid.SetGridReadOnly(true);
  using O = TGridOption;
  grid.Options = {O::goFixedVertLine, O::goFixedHorzLine, O::goVertLine, O::goHorzLine,
                  O::goRowSizing,     O::goColSizing,     O::goRowMoving, O::goColMoving,
                  O::goEditing};
}

void TFSmartDataGridView::FormResize() {
  TDataGrid& grid = DataGridOrder();
  grid.HideEditor();
  if (fitting_) return;
  fitting_ = true;
  auto done = ScopeExit([this] { fitting_ = false; });
  ColumnFit fit;
  fit.anchor = 0;
  fit.fixedCols = grid.FixedCols();
  fit.clientWidth = grid.ClientWidth();
  fit.scrollBarShown = grid.MaxTopRow() > grid.FixedRows();
  fit.scrollBarWidth = VerticalScrollBarWidth;
  fit.gridLineWidth = grid.GridLineWidth;
  // Every fit starts from the designed widths: a view narrowed until the
  // floors ruled and widened again gets its proportions back. A column
  // shown or hidden through the grid since keeps that.
  std::vector<int> widths;
  for (int col = 0; col < grid.ColCount(); ++col) {
    const int now = grid.ColWidths(col), designed = grid.Columns()[col].StoredWidth();
    widths.push_back(now >= 0 && designed >= 0 ? designed : now);
  }
  widths = FitColumnsToWidth(widths, fit);
  for (int col = 0; col < grid.ColCount(); ++col)
    if (grid.ColWidths(col) != widths[std::size_t(col)]) grid.SetColWidths(col, widths[std::size_t(col)]);
}

void TFSmartDataGridView::FormDestroy() {
  if (RTOP->Visible()) WriteUserSettingInt(kTopTextHeightKey + SettingsKeySuffix, RTOP->Height());
  if (RBOTTOM->Visible())
    WriteUserSettingInt(kBottomTextHeightKey + SettingsKeySuffix, RBOTTOM->Height());
}

void TFSmartDataGridView::RTOPHyperlinkClicked(ui::RichEditWithLinks& /*sender*/, int /*cpMin*/,
                                               int /*cpMax*/, const std::string& text) {
  OpenLink(text, std::string());
}

}  // namespace vc

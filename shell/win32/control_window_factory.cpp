// Picks the window of the right kind for a control.
#include "core/ui/combo_box.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/edit_box.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/image.h"
#include "core/ui/qr_picture_box.h"
#include "core/ui/list_box.h"
#include "core/ui/marked_text.h"
#include "core/ui/page_control.h"
#include "core/ui/panel.h"
#include "core/ui/rich_edit.h"
#include "core/ui/splitter.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/form_window.h"

namespace vc::win {

namespace {

// The window for a control with no kind of its own: a child of the container class that clips its
// siblings and children, so they are not painted over, shows no caption and otherwise keeps
// ControlWindow's behaviour.
class PlainWindow : public ControlWindow {
 public:
  using ControlWindow::ControlWindow;

 protected:
  const char* WindowClass() const override { return kContainerClass; }
  DWORD Style() const override { return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }
  bool ShowsCaption() const override { return false; }
};

}  // namespace

// MakeControlWindow's last resort; it can also be called directly to give any control the plain
// container window.
std::unique_ptr<ControlWindow> MakePlainWindow(Win32WindowSystem& system, ui::Control& control) {
  return std::make_unique<PlainWindow>(system, control);
}

// Tests the control's dynamic type against each kind in turn and returns at the first match, so if
// one listed kind derives from another, the derived kind must come first or it gets the base
// kind's window. Example: a ui::Form stops at the first test and gets a FormWindow.
std::unique_ptr<ControlWindow> MakeControlWindow(Win32WindowSystem& system, ui::Control& control) {
  if (auto* form = dynamic_cast<ui::Form*>(&control)) return std::make_unique<FormWindow>(system, *form);
  if (auto* sheet = dynamic_cast<ui::TabSheet*>(&control)) return MakeTabSheetWindow(system, *sheet);
  if (auto* pages = dynamic_cast<ui::PageControl*>(&control)) return MakePageControlWindow(system, *pages);
  if (auto* panel = dynamic_cast<ui::Panel*>(&control)) return MakePanelWindow(system, *panel);
  if (auto* button = dynamic_cast<ui::FlatButton*>(&control)) return MakeFlatButtonWindow(system, *button);
  if (auto* label = dynamic_cast<ui::HtmlLabel*>(&control)) return MakeHtmlLabelWindow(system, *label);
  if (auto* list = dynamic_cast<ui::ComboBox*>(&control)) return MakeComboBoxWindow(system, *list);
  if (auto* list = dynamic_cast<ui::ListBox*>(&control)) return MakeListBoxWindow(system, *list);
  if (auto* edit = dynamic_cast<ui::EditBox*>(&control)) return MakeEditBoxWindow(system, *edit);
  if (auto* image = dynamic_cast<ui::Image*>(&control)) return MakeImageWindow(system, *image);
  if (auto* grid = dynamic_cast<ui::DataGridControl*>(&control)) return MakeDataGridWindow(system, *grid);
  if (auto* edit = dynamic_cast<ui::RichEditWithLinks*>(&control)) return MakeRichEditWindow(system, *edit);
  if (auto* splitter = dynamic_cast<ui::Splitter*>(&control)) return MakeSplitterWindow(system, *splitter);
  if (auto* qr = dynamic_cast<ui::QrPictureBox*>(&control)) return MakeQrPictureWindow(system, *qr);
  if (auto* text = dynamic_cast<ui::MarkedText*>(&control)) return MakeMarkedTextWindow(system, *text);
  // A control that no test matched, such as a bare ui::Control, gets the plain container window.
  return MakePlainWindow(system, control);
}

}  // namespace vc::win

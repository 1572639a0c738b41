// Panels: a filled rectangle with the model's bevels and its caption
// centred, holding child windows. A flat panel draws its bevels in its own
// highlight and shadow colours.
#include "core/ui/panel.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

class PanelWindow : public ControlWindow {
 public:
  PanelWindow(Win32WindowSystem& system, ui::Panel& panel)
      : ControlWindow(system, panel), panel_(&panel) {}

  void PaintContent(HDC dc, const RECT& rect) override {
    FillSolid(dc, rect, ToColorRef(panel_->GetColor()));
    RECT inner = rect;
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), dark = ::GetSysColor(COLOR_BTNSHADOW);
    if (auto* flat = dynamic_cast<const ui::FlatPanel*>(panel_)) {
      light = ToColorRef(flat->ColorHighLight());
      dark = ToColorRef(flat->ColorShadow());
    }
    DrawBevel(dc, inner, panel_->BevelOuter(), 1, light, dark);
    DrawBevel(dc, inner, panel_->BevelInner(), 1, light, dark);
    if (panel_->Caption().empty()) return;
    ScopedSelect font(dc, System().FontFor(panel_->GetFont()));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ToColorRef(panel_->GetFont().Color));
    ::DrawTextA(dc, panel_->Caption().c_str(), int(panel_->Caption().size()), &inner,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

 protected:
  const char* WindowClass() const override { return kContainerClass; }
  DWORD Style() const override { return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }
  DWORD ExStyle() const override { return WS_EX_CONTROLPARENT; }

 private:
  ui::Panel* panel_;  // not owned
};

}  // namespace

std::unique_ptr<ControlWindow> MakePanelWindow(Win32WindowSystem& system, ui::Panel& panel) {
  return std::make_unique<PanelWindow>(system, panel);
}

}  // namespace vc::win

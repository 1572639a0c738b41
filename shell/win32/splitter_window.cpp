// Splitters: painted in their colour with TSplitterX's light line and grip
// (SplitterXLook), the row-sizing cursor over them, and a drag with the
// left button that moves the splitter as the model allows, following the
// mouse (the neighbour's height changes while dragging). The keys that move
// it come through the form to the model; the window shows the system's
// focus rectangle while it has the keyboard.
#include "core/ui/accessibility/splitter_accessible.h"
#include "core/ui/splitter.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

RECT ToRect(const ui::Rect& r, const RECT& origin) {
  return RECT{origin.left + r.left, origin.top + r.top, origin.left + r.Right(), origin.top + r.Bottom()};
}

// TSplitterX's light line and grip.
void PaintGrip(HDC dc, const RECT& rect, const ui::SplitterX& x) {
  const ui::SplitterXPicture look = ui::SplitterXLook(rect.right - rect.left, rect.bottom - rect.top);
  FillSolid(dc, ToRect(look.lightLine, rect), ToColorRef(ui::kSplitterLightColor));
  FillSolid(dc, ToRect(look.grip, rect), ToColorRef(x.GripColor));
}

class SplitterWindow : public ControlWindow {
 public:
  SplitterWindow(Win32WindowSystem& system, ui::Splitter& splitter)
      : ControlWindow(system, splitter),
        splitter_(&splitter),
        accessibility_(*this, std::make_unique<ui::SplitterAccessible>(splitter)) {}

  ControlAccessibility* Accessibility() override { return &accessibility_; }

  void PaintContent(HDC dc, const RECT& rect) override {
    FillSolid(dc, rect, ToColorRef(splitter_->GetColor()));
    auto* x = dynamic_cast<ui::SplitterX*>(splitter_);
    if (x) PaintGrip(dc, rect, *x);
    // The system's dotted focus rectangle while the splitter has the
    // keyboard, as a split container shows it.
    if (::GetFocus() == Handle()) ::DrawFocusRect(dc, &rect);
  }

 protected:
  const char* WindowClass() const override { return kContainerClass; }
  bool ShowsCaption() const override { return false; }

  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_SETCURSOR:
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
        result = TRUE;
        return true;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        ::InvalidateRect(Handle(), nullptr, FALSE);
        result = 0;
        return true;
      case WM_LBUTTONDOWN:
        ::SetCapture(Handle());
        dragging_ = true;
        lastY_ = ScreenY(lParam);
        result = 0;
        return true;
      case WM_MOUSEMOVE:
        if (dragging_) {
          const int y = ScreenY(lParam);
          int moved = 0;
          RunUserInput([&] { moved = splitter_->DragBy(y - lastY_); });
          lastY_ += moved;
        }
        result = 0;
        return true;
      case WM_LBUTTONUP:
      case WM_CAPTURECHANGED:
        dragging_ = false;
        if (message == WM_LBUTTONUP) ::ReleaseCapture();
        result = 0;
        return true;
      default:
        return ControlWindow::HandleMessage(message, wParam, lParam, result);
    }
  }

 private:
  // The mouse in screen coordinates: the window itself moves while it is
  // dragged.
  int ScreenY(LPARAM lParam) const {
    POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
    ::ClientToScreen(Handle(), &at);
    return at.y;
  }

  ui::Splitter* splitter_;  // not owned
  ControlAccessibility accessibility_;
  bool dragging_ = false;
  int lastY_ = 0;
};

}  // namespace

std::unique_ptr<ControlWindow> MakeSplitterWindow(Win32WindowSystem& system, ui::Splitter& splitter) {
  return std::make_unique<SplitterWindow>(system, splitter);
}

}  // namespace vc::win

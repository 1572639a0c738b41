// QR codes: the modules painted square on white, the system's focus
// rectangle while the picture has the keyboard. A click (or Enter, through
// the form) clicks the model; a press that the system judges the start of
// a drag (DragDetect) drags the picture out instead.
#include <algorithm>

#include "core/ui/accessibility/qr_picture_accessible.h"
#include "core/ui/qr_picture_box.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

class QrPictureWindow : public ControlWindow {
 public:
  QrPictureWindow(Win32WindowSystem& system, ui::QrPictureBox& picture)
      : ControlWindow(system, picture),
        picture_(&picture),
        accessibility_(*this, std::make_unique<ui::QrPictureAccessible>(picture)) {}

  ControlAccessibility* Accessibility() override { return &accessibility_; }

  void PaintContent(HDC dc, const RECT& rect) override {
    FillSolid(dc, rect, RGB(255, 255, 255));
    if (const auto& code = picture_->Code()) PaintModules(dc, rect, *code);
    if (::GetFocus() == Handle()) ::DrawFocusRect(dc, &rect);
  }

 protected:
  const char* WindowClass() const override { return kContainerClass; }
  bool ShowsCaption() const override { return false; }
  DWORD Style() const override { return ControlWindow::Style() | WS_TABSTOP; }

  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        ::InvalidateRect(Handle(), nullptr, FALSE);
        result = 0;
        return true;
      case WM_LBUTTONDOWN: {
        ::SetFocus(Handle());
        POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
        ::ClientToScreen(Handle(), &at);
        // DragDetect runs its own loop until the mouse leaves the drag
        // rectangle (a drag) or the button comes up (a click).
        if (::DragDetect(Handle(), at)) {
          RunUserInput([this] {
            if (picture_->OnDragOut) picture_->OnDragOut(*picture_);
          });
        } else {
          RunUserInput([this] { picture_->Click(); });
        }
        result = 0;
        return true;
      }
      default:
        return ControlWindow::HandleMessage(message, wParam, lParam, result);
    }
  }

 private:
  // Whole pixels a module where they fit; a picture too small for one
  // pixel a module (a preview) spreads the modules over the pixels it has.
  void PaintModules(HDC dc, const RECT& rect, const qr::QrCode& code) const {
    const int modules = code.Size();
    const int pixels = picture_->ModulePixels();
    const int side = std::min(rect.right - rect.left, rect.bottom - rect.top);
    const int withZone = modules + 2 * ui::kQrQuietZoneModules;
    const int left = rect.left + (pixels ? picture_->SymbolLeft() : (rect.right - rect.left - side) / 2);
    const int top = rect.top + (pixels ? picture_->SymbolTop() : (rect.bottom - rect.top - side) / 2);
    // Where module i starts, from the symbol's (or the zone's) corner.
    auto edge = [&](int i) {
      return pixels ? i * pixels : (i + ui::kQrQuietZoneModules) * side / withZone;
    };
    const COLORREF dark = RGB(0, 0, 0);
    // A row's run of dark modules in one fill.
    for (int y = 0; y < modules; ++y) {
      int x = 0;
      while (x < modules) {
        if (!code.Dark(x, y)) {
          ++x;
          continue;
        }
        int end = x;
        while (end < modules && code.Dark(end, y)) ++end;
        const RECT run{left + edge(x), top + edge(y), left + edge(end), top + edge(y + 1)};
        if (run.right > run.left && run.bottom > run.top) FillSolid(dc, run, dark);
        x = end;
      }
    }
  }

  ui::QrPictureBox* picture_;  // not owned
  ControlAccessibility accessibility_;
};

}  // namespace

std::unique_ptr<ControlWindow> MakeQrPictureWindow(Win32WindowSystem& system,
                                                   ui::QrPictureBox& picture) {
  return std::make_unique<QrPictureWindow>(system, picture);
}

}  // namespace vc::win

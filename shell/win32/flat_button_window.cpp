// Flat buttons: an owner-drawn system button (so that the keyboard, the
// mouse capture and BM_CLICK behave as usual) painted in the model's
// colours, with the picture resource on the left of the caption.
#include <string>

#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/form_window.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

struct ButtonState {
  bool pressed = false;
  bool focused = false;
  bool disabled = false;
};

void FrameRect(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  FillSolid(dc, RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
  FillSolid(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
  FillSolid(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillSolid(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

class FlatButtonWindow : public ControlWindow {
 public:
  FlatButtonWindow(Win32WindowSystem& system, ui::FlatButton& button)
      : ControlWindow(system, button), button_(&button) {}

  void PaintContent(HDC dc, const RECT& rect) override {
    ButtonState state;
    if (Handle()) {
      state.pressed = (::SendMessageA(Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
      state.focused = ::GetFocus() == Handle();
    }
    state.disabled = !button_->Enabled();
    PaintButton(dc, rect, state);
  }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    ButtonState state;
    state.pressed = (item.itemState & ODS_SELECTED) != 0;
    state.focused = (item.itemState & ODS_FOCUS) != 0;
    state.disabled = (item.itemState & ODS_DISABLED) != 0;
    const RECT& r = item.rcItem;
    // Off screen first, so that pressing the button does not flicker.
    System().OffScreen().Paint(item.hDC, r, [&](HDC dc, const RECT& rect) {
      PaintButton(dc, rect, state);
    });
    return true;
  }

  bool OnCommand(WORD code) override {
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return false;
    ui::Form* form = button_->ParentForm();
    if (!form) return true;
    form->DispatchClick(*button_);
    // The click may have moved the model's focus (a button that disables
    // itself hands it on): the keyboard goes where the model says.
    if (auto* window = dynamic_cast<FormWindow*>(System().WindowOf(*form))) window->FocusActiveControl();
    return true;
  }

 protected:
  const char* WindowClass() const override { return "BUTTON"; }
  DWORD Style() const override {
    return WS_CHILD | WS_CLIPSIBLINGS | BS_OWNERDRAW | (button_->TabStop() ? WS_TABSTOP : 0u);
  }

 private:
  void PaintButton(HDC dc, const RECT& rect, const ButtonState& state) const {
    const ui::FlatButton& b = *button_;
    const TColor face = state.pressed ? b.ColorDown : state.focused ? b.ColorFocused : b.GetColor();
    FillSolid(dc, rect, ToColorRef(face));
    if (state.pressed)
      FrameRect(dc, rect, ToColorRef(b.ColorShadow), ToColorRef(b.ColorHighLight));
    else
      FrameRect(dc, rect, ToColorRef(b.ColorBorder), ToColorRef(b.ColorBorder));

    ScopedSelect font(dc, System().FontFor(b.GetFont()));
    const std::string& caption = b.Caption();
    RECT textSize{0, 0, 0, 0};
    if (!caption.empty())
      ::DrawTextA(dc, caption.c_str(), int(caption.size()), &textSize, DT_SINGLELINE | DT_CALCRECT);
    const SIZE glyph = BitmapResourceSize(System().ResourceModule(), b.Glyph.c_str());
    const int textWidth = textSize.right - textSize.left;
    const int textHeight = textSize.bottom - textSize.top;
    const int gap = glyph.cx > 0 && textWidth > 0 ? (b.Spacing >= 0 ? b.Spacing : 4) : 0;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const int shift = state.pressed ? 1 : 0;
    // Margin -1 centres picture and caption together; otherwise the picture
    // sits Margin pixels from the left edge with the caption after it.
    int x = b.Margin >= 0 ? b.Margin : (width - glyph.cx - gap - textWidth) / 2;
    if (glyph.cx > 0) {
      DrawBitmapResource(dc, System().ResourceModule(), b.Glyph.c_str(), rect.left + x + shift,
                         rect.top + (height - glyph.cy) / 2 + shift);
      x += glyph.cx + gap;
    }
    if (textWidth > 0) {
      ::SetBkMode(dc, TRANSPARENT);
      ::SetTextColor(dc, state.disabled ? ::GetSysColor(COLOR_GRAYTEXT) : ToColorRef(b.GetFont().Color));
      RECT textRect{rect.left + x + shift, rect.top + (height - textHeight) / 2 + shift, 0, 0};
      textRect.right = textRect.left + textWidth;
      textRect.bottom = textRect.top + textHeight;
      ::DrawTextA(dc, caption.c_str(), int(caption.size()), &textRect, DT_SINGLELINE);
    }
    if (state.focused) {
      RECT focus = rect;
      ::InflateRect(&focus, -3, -3);
      ::SetTextColor(dc, RGB(0, 0, 0));
      ::SetBkColor(dc, RGB(255, 255, 255));
      ::DrawFocusRect(dc, &focus);
    }
  }

  ui::FlatButton* button_;  // not owned
};

}  // namespace

std::unique_ptr<ControlWindow> MakeFlatButtonWindow(Win32WindowSystem& system,
                                                    ui::FlatButton& button) {
  return std::make_unique<FlatButtonWindow>(system, button);
}

}  // namespace vc::win

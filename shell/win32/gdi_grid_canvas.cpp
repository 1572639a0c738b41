#include "shell/win32/gdi_grid_canvas.h"

#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

RECT ToRect(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

}  // namespace

TColor GdiGridCanvas::ColorToRGB(TColor color) { return TColor(ToColorRef(color)); }

void GdiGridCanvas::FillRect(const TRect& rect, TColor color) {
  const RECT r = ToRect(rect);
  ::FillRect(dc_, &r, system_.BrushFor(ToColorRef(color)));
}

void GdiGridCanvas::FrameRect(const TRect& rect, TColor color) {
  const RECT r = ToRect(rect);
  ::FrameRect(dc_, &r, system_.BrushFor(ToColorRef(color)));
}

void GdiGridCanvas::TextLine(int x, int y, const TRect& clip, const std::string& text,
                            const TFont& font) {
  ScopedSelect select(dc_, system_.FontFor(font));
  ::SetBkMode(dc_, TRANSPARENT);
  ::SetTextColor(dc_, ToColorRef(font.Color));
  const RECT r = ToRect(clip);
  ::ExtTextOutA(dc_, x, y, ETO_CLIPPED, &r, text.data(), UINT(text.size()), nullptr);
}

int GdiGridCanvas::TextWidth(const TFont& font, const std::string& text) {
  ScopedSelect select(dc_, system_.FontFor(font));
  SIZE size{};
  ::GetTextExtentPoint32A(dc_, text.data(), int(text.size()), &size);
  return size.cx;
}

int GdiGridCanvas::TextHeight(const TFont& font) {
  // Measured as the window system measures, so the grid's layout and its
  // painting agree.
  ScopedSelect select(dc_, system_.FontFor(font));
  SIZE size{};
  ::GetTextExtentPoint32A(dc_, "Wg", 2, &size);
  return size.cy;
}

TPoint GdiGridCanvas::PictureSize(const std::string& name) {
  const SIZE size = BitmapResourceSize(system_.ResourceModule(), name.c_str());
  return TPoint{size.cx, size.cy};
}

void GdiGridCanvas::DrawPicture(const std::string& name, int x, int y) {
  DrawBitmapResource(dc_, system_.ResourceModule(), name.c_str(), x, y);
}

}  // namespace vc::win

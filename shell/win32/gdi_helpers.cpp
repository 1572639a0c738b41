#include "shell/win32/gdi_helpers.h"

#include <cstdint>

#include "core/base/scope_exit.h"

namespace vc::win {

COLORREF ToColorRef(TColor color) {
  if (color & kSystemColourFlag) return ::GetSysColor(int(color & 0xFF));
  return COLORREF(color & 0x00FFFFFFu);
}

MemoryCanvas::MemoryCanvas(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
  dc_.reset(::CreateCompatibleDC(nullptr));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  bitmap_.reset(::CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
  if (dc_ && bitmap_) selected_.emplace(dc_.get(), bitmap_.get());
}

unsigned MemoryCanvas::Pixel(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  ::GdiFlush();
  return static_cast<const std::uint32_t*>(bits_)[std::size_t(y) * width_ + x] & 0x00FFFFFFu;
}

void OffScreenBuffer::Paint(HDC target, const RECT& where,
                            const std::function<void(HDC, const RECT&)>& paint) {
  const int width = where.right - where.left, height = where.bottom - where.top;
  if (painting_) {
    OffScreenBuffer own;
    own.Paint(target, where, paint);
    return;
  }
  if (!canvas_ || canvas_->Width() < width || canvas_->Height() < height) {
    const int w = canvas_ && canvas_->Width() > width ? canvas_->Width() : width;
    const int h = canvas_ && canvas_->Height() > height ? canvas_->Height() : height;
    canvas_.reset();
    canvas_ = std::make_unique<MemoryCanvas>(w, h);
  }
  HDC dc = canvas_->Dc();
  if (!dc || !canvas_->Bitmap()) {
    paint(target, where);
    return;
  }
  painting_ = true;
  const int saved = ::SaveDC(dc);
  auto restore = ScopeExit([&] {
    ::RestoreDC(dc, saved);
    painting_ = false;
  });
  ::PatBlt(dc, 0, 0, width, height, BLACKNESS);
  ::IntersectClipRect(dc, 0, 0, width, height);
  paint(dc, RECT{0, 0, width, height});
  ::BitBlt(target, where.left, where.top, width, height, dc, 0, 0, SRCCOPY);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  unique_hbrush brush(::CreateSolidBrush(color));
  ::FillRect(dc, &rect, brush.get());
}

void DrawBevel(HDC dc, RECT& rect, int cut, int width) {
  DrawBevel(dc, rect, cut, width, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void DrawBevel(HDC dc, RECT& rect, int cut, int width, COLORREF light, COLORREF dark) {
  if (cut <= 0 || cut > 3 || width <= 0) return;
  for (int i = 0; i < width && cut != 3; ++i) {
    // Raised is light at the top and left, dark at the bottom and right.
    const COLORREF topLeft = cut == 2 ? light : dark;
    const COLORREF bottomRight = cut == 2 ? dark : light;
    const RECT& r = rect;
    FillSolid(dc, RECT{r.left + i, r.top + i, r.right - i, r.top + i + 1}, topLeft);
    FillSolid(dc, RECT{r.left + i, r.top + i, r.left + i + 1, r.bottom - i}, topLeft);
    FillSolid(dc, RECT{r.left + i, r.bottom - i - 1, r.right - i, r.bottom - i}, bottomRight);
    FillSolid(dc, RECT{r.right - i - 1, r.top + i, r.right - i, r.bottom - i}, bottomRight);
  }
  ::InflateRect(&rect, -width, -width);
}

namespace {

unique_hbitmap LoadBitmapResource(HMODULE module, const char* name) {
  if (!module || !name || !*name) return unique_hbitmap();
  return unique_hbitmap(static_cast<HBITMAP>(
      ::LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace

SIZE BitmapResourceSize(HMODULE module, const char* name) {
  unique_hbitmap bitmap = LoadBitmapResource(module, name);
  BITMAP info{};
  if (!bitmap || !::GetObjectA(bitmap.get(), sizeof info, &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

bool DrawBitmapResource(HDC dc, HMODULE module, const char* name, int x, int y, SIZE* size) {
  unique_hbitmap bitmap = LoadBitmapResource(module, name);
  BITMAP info{};
  if (!bitmap || !::GetObjectA(bitmap.get(), sizeof info, &info)) return false;
  unique_hdc source(::CreateCompatibleDC(dc));
  if (!source) return false;
  ScopedSelect select(source.get(), bitmap.get());
  const int w = info.bmWidth, h = info.bmHeight;
  const COLORREF seeThrough = ::GetPixel(source.get(), 0, h - 1);
  ::GdiTransparentBlt(dc, x, y, w, h, source.get(), 0, 0, w, h, seeThrough);
  if (size) *size = SIZE{w, h};
  return true;
}

}  // namespace vc::win

#pragma once
// Scoped GDI helpers: a selection that restores the previous object, a
// paint scope that ends the paint, a memory DC with its own bitmap, and the
// conversion of the framework's colours.
#include "shell/win32/win32_api.h"

#include <functional>
#include <memory>
#include <optional>

#include "core/graphics/colour.h"
#include "shell/win32/unique_any.h"

namespace vc::win {

// The framework's colour ($00BBGGRR, or a system colour index above
// $80000000) as a COLORREF.
COLORREF ToColorRef(TColor color);

// Selects an object into a DC and puts the previous one back.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~ScopedSelect() {
    if (previous_ && previous_ != HGDI_ERROR) ::SelectObject(dc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;            // not owned
  HGDIOBJ previous_;  // not owned
};

// BeginPaint ... EndPaint.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { dc_ = ::BeginPaint(window_, &ps_); }
  ~PaintScope() { ::EndPaint(window_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HWND window_;  // not owned
  PAINTSTRUCT ps_{};
  HDC dc_ = nullptr;  // owned by the paint
};

// GetDC ... ReleaseDC (nullptr: the screen).
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ::ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HWND window_;  // not owned
  HDC dc_;
};

// A memory DC with a 32-bit bitmap selected, for measuring and for painting
// off screen.
class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height);
  HDC Dc() const { return dc_.get(); }
  HBITMAP Bitmap() const { return bitmap_.get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at x, y as 0x00RRGGBB.
  unsigned Pixel(int x, int y) const;

 private:
  int width_, height_;
  unique_hdc dc_;
  unique_hbitmap bitmap_;
  void* bits_ = nullptr;  // owned by bitmap_
  // Puts the DC's first bitmap back before the bitmap is deleted.
  std::optional<ScopedSelect> selected_;
};

// One off-screen bitmap for many paints, so that a paint does not make a
// DC and a bitmap of its own. Each paint finds it as a new bitmap of its
// size would be: black, the DC in its first state, drawing clipped to the
// size.
class OffScreenBuffer {
 public:
  // Runs paint(dc, {0, 0, width, height}) in the buffer and copies the
  // result to target at where; without a buffer, paint draws on target at
  // where directly. A paint within a paint gets a bitmap of its own.
  void Paint(HDC target, const RECT& where, const std::function<void(HDC, const RECT&)>& paint);

 private:
  std::unique_ptr<MemoryCanvas> canvas_;  // grows to the largest paint
  bool painting_ = false;
};

void FillSolid(HDC dc, const RECT& rect, COLORREF color);

// One bevel ring of the given cut (0 none, 1 lowered, 2 raised, 3 space)
// and width at the edge of rect; rect shrinks by the ring.
// The system's highlight and shadow colours, or the two given.
void DrawBevel(HDC dc, RECT& rect, int cut, int width = 1);
void DrawBevel(HDC dc, RECT& rect, int cut, int width, COLORREF light, COLORREF dark);

// Draws a bitmap resource of the module at x, y; its bottom-left pixel's
// colour is see-through, as for the framework's glyphs. False when the
// module has no such bitmap. Size gets the bitmap's size when wanted.
bool DrawBitmapResource(HDC dc, HMODULE module, const char* name, int x, int y,
                        SIZE* size = nullptr);
// The size of a bitmap resource; {0, 0} when there is none.
SIZE BitmapResourceSize(HMODULE module, const char* name);

}  // namespace vc::win

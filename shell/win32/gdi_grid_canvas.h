#pragma once
// The grid's canvas on a GDI device context: fonts and brushes from the
// window system's caches, pictures from its resource module.
#include "shell/win32/win32_api.h"

#include "core/grid/grid_canvas.h"

namespace vc::win {

class Win32WindowSystem;

class GdiGridCanvas : public TGridCanvas {
 public:
  GdiGridCanvas(HDC dc, Win32WindowSystem& system) : dc_(dc), system_(system) {}  // dc not owned

  TColor ColorToRGB(TColor color) override;
  void FillRect(const TRect& rect, TColor color) override;
  void FrameRect(const TRect& rect, TColor color) override;
  void TextLine(int x, int y, const TRect& clip, const std::string& text, const TFont& font) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;
  TPoint PictureSize(const std::string& name) override;
  void DrawPicture(const std::string& name, int x, int y) override;

 private:
  HDC dc_;  // not owned
  Win32WindowSystem& system_;
};

}  // namespace vc::win

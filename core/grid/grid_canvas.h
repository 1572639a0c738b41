#pragma once
// What the grid paints on: a small canvas the window side implements with
// GDI on a memory DC, and a test or a benchmark with a recorder. Colours
// are the framework's (system colours resolved by ColorToRGB); text is one
// line at a time, the grid has already wrapped and shortened it.
#include <string>

#include "core/grid/grid_types.h"

namespace vc {

class TGridCanvas {
 public:
  virtual ~TGridCanvas() = default;
  // A colour as $00BBGGRR (system colours resolved).
  virtual TColor ColorToRGB(TColor color) = 0;
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  // A frame one pixel wide just inside rect.
  virtual void FrameRect(const TRect& rect, TColor color) = 0;
  // One line of text with its top left at x, y, in the font's colour,
  // nothing outside clip.
  virtual void TextLine(int x, int y, const TRect& clip, const std::string& text,
                       const TFont& font) = 0;
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  virtual int TextHeight(const TFont& font) = 0;
  // A picture of the module's resources; {0, 0} when there is none.
  virtual TPoint PictureSize(const std::string& name) = 0;
  virtual void DrawPicture(const std::string& name, int x, int y) = 0;
};

// The standard system colours of Windows, for canvases without a system:
// clBtnFace is $F0F0F0, clHighlight $D77800 and so on.
TColor StandardColorToRGB(TColor color);

}  // namespace vc

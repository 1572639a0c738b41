#pragma once
// Fonts as values, as the GUI class library describes them: the window side
// turns them into platform fonts when it draws or measures.
#include <string>

#include "core/base/enum_set.h"
#include "core/graphics/colour.h"

namespace vc {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;

// A default TFont is the GUI library's: "MS Sans Serif", 8 point, in the
// window text colour.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels
  TColor Color = clWindowText;
  TFontStyles Style;

  bool Bold() const { return Style.Contains(TFontStyle::fsBold); }

  friend bool operator==(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Color == b.Color && a.Style == b.Style;
  }
  friend bool operator!=(const TFont& a, const TFont& b) { return !(a == b); }
};

}  // namespace vc

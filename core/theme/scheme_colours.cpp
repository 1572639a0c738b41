#include "core/theme/scheme_colours.h"

#include <cstdint>

#include "core/base/strings.h"

namespace vc {

namespace {

struct NamedColour {
  const char* name;
  std::uint32_t value;
};

constexpr std::uint32_t kSystem = 0x80000000u;

constexpr NamedColour kColours[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", kSystem + 0},
    {"clBackground", kSystem + 1},
    {"clActiveCaption", kSystem + 2},
    {"clInactiveCaption", kSystem + 3},
    {"clMenu", kSystem + 4},
    {"clWindow", kSystem + 5},
    {"clWindowFrame", kSystem + 6},
    {"clMenuText", kSystem + 7},
    {"clWindowText", kSystem + 8},
    {"clCaptionText", kSystem + 9},
    {"clActiveBorder", kSystem + 10},
    {"clInactiveBorder", kSystem + 11},
    {"clAppWorkSpace", kSystem + 12},
    {"clHighlight", kSystem + 13},
    {"clHighlightText", kSystem + 14},
    {"clBtnFace", kSystem + 15},
    {"clBtnShadow", kSystem + 16},
    {"clGrayText", kSystem + 17},
    {"clBtnText", kSystem + 18},
    {"clInactiveCaptionText", kSystem + 19},
    {"clBtnHighlight", kSystem + 20},
    {"cl3DDkShadow", kSystem + 21},
    {"cl3DLight", kSystem + 22},
    {"clInfoText", kSystem + 23},
    {"clInfoBk", kSystem + 24},
    {"clNone", 0x1FFFFFFF},
};

}  // namespace

bool ColourFromName(const std::string& name, ui::Color& colour) {
  for (const NamedColour& c : kColours) {
    if (EqualsNoCase(name, c.name)) {
      colour = static_cast<ui::Color>(c.value);
      return true;
    }
  }
  return false;
}

bool ParseSchemeColour(const std::string& text, ui::Color& colour) {
  if (ColourFromName(text, colour)) return true;
  int number = 0;
  if (!TryParseInt(text, number)) return false;
  colour = number;
  return true;
}

}  // namespace vc

#pragma once
// Colours as the GUI class library stores them, for the grid, the window
// framework and the colour scheme alike: $00BBGGRR, or a system colour
// ($80000000 plus the system's colour index, resolved by the window side).
// Colours are values, not platform objects.
//
// The named colours stand in one table; the scheme looks names up in it and
// the constants below are read from it, so a name and its value are written
// once.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vc {

using TColor = std::uint32_t;

// Set in every system colour; the low byte is the system's colour index.
constexpr TColor kSystemColourFlag = 0x80000000u;

struct NamedColour {
  const char* name;
  TColor value;
};

// The GUI library's colour names, in its own order.
inline constexpr NamedColour kNamedColours[] = {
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
    {"clScrollBar", kSystemColourFlag + 0},
    {"clBackground", kSystemColourFlag + 1},
    {"clActiveCaption", kSystemColourFlag + 2},
    {"clInactiveCaption", kSystemColourFlag + 3},
    {"clMenu", kSystemColourFlag + 4},
    {"clWindow", kSystemColourFlag + 5},
    {"clWindowFrame", kSystemColourFlag + 6},
    {"clMenuText", kSystemColourFlag + 7},
    {"clWindowText", kSystemColourFlag + 8},
    {"clCaptionText", kSystemColourFlag + 9},
    {"clActiveBorder", kSystemColourFlag + 10},
    {"clInactiveBorder", kSystemColourFlag + 11},
    {"clAppWorkSpace", kSystemColourFlag + 12},
    {"clHighlight", kSystemColourFlag + 13},
    {"clHighlightText", kSystemColourFlag + 14},
    {"clBtnFace", kSystemColourFlag + 15},
    {"clBtnShadow", kSystemColourFlag + 16},
    {"clGrayText", kSystemColourFlag + 17},
    {"clBtnText", kSystemColourFlag + 18},
    {"clInactiveCaptionText", kSystemColourFlag + 19},
    {"clBtnHighlight", kSystemColourFlag + 20},
    {"cl3DDkShadow", kSystemColourFlag + 21},
    {"cl3DLight", kSystemColourFlag + 22},
    {"clInfoText", kSystemColourFlag + 23},
    {"clInfoBk", kSystemColourFlag + 24},
    {"clNone", 0x1FFFFFFF},
};

namespace detail {

constexpr bool SameColourName(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

}  // namespace detail

// The value of a name of the table, spelt exactly; for constants, where a
// name the table lacks does not compile.
constexpr TColor NamedColourValue(const char* name) {
  for (const NamedColour& colour : kNamedColours)
    if (detail::SameColourName(colour.name, name)) return colour.value;
  throw std::invalid_argument("no colour of that name");
}

// The colour of a name of the table, without regard to letter case (as
// the colour scheme writes them); false for any other text.
bool ColourFromName(const std::string& name, TColor& colour);

// The colours the code names.
inline constexpr TColor clBlack = NamedColourValue("clBlack");
inline constexpr TColor clGreen = NamedColourValue("clGreen");
inline constexpr TColor clNavy = NamedColourValue("clNavy");
inline constexpr TColor clGray = NamedColourValue("clGray");
inline constexpr TColor clRed = NamedColourValue("clRed");
inline constexpr TColor clLime = NamedColourValue("clLime");
inline constexpr TColor clWhite = NamedColourValue("clWhite");
inline constexpr TColor clWindow = NamedColourValue("clWindow");
inline constexpr TColor clWindowText = NamedColourValue("clWindowText");
inline constexpr TColor clBtnFace = NamedColourValue("clBtnFace");
inline constexpr TColor clBtnShadow = NamedColourValue("clBtnShadow");
inline constexpr TColor clGrayText = NamedColourValue("clGrayText");
inline constexpr TColor clBtnText = NamedColourValue("clBtnText");
inline constexpr TColor clBtnHighlight = NamedColourValue("clBtnHighlight");
inline constexpr TColor clNone = NamedColourValue("clNone");

}  // namespace vc

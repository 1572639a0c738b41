#pragma once
// Plain value types of the order-line grid model. Colours and fonts are
// values, not platform objects: the window side turns them into GDI objects
// when it paints.
#include <cstdint>
#include <string>

#include "core/grid/enum_set.h"

namespace vc {

// A colour as the host's class library stores it: $00BBGGRR, or a system
// colour with the high bit set (resolved by the window side).
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels
  TColor Color = clWindowText;
  TFontStyles Style;

  friend bool operator==(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Color == b.Color && a.Style == b.Style;
  }
  friend bool operator!=(const TFont& a, const TFont& b) { return !(a == b); }
};

struct TPoint {
  int X = 0;
  int Y = 0;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TBorderStyle { bsNone, bsSingle };

enum class TColumnFormat { cfString, cfNumber, cfDate, cfdblocate, cfcombo, cfcheck };
enum class TEditDataType_ { deInteger, deFloat, deCurrency };
enum class TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };

enum class TGridOption {
  goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected,
  goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs,
  goRowSelect, goAlwaysShowEditor, goThumbTracking
};
using TGridOptions = EnumSet<TGridOption>;

enum class TDataGridOption { dgoAppendRow, dgoInsertRow, dgoDeleteRow };
using TDataGridOptions = EnumSet<TDataGridOption>;

// Kinds whose cells hold decimal numbers: their cell writes pass the
// before-write hook.
inline bool IsDecimalKind(TEditDataType_ kind) {
  return kind == TEditDataType_::deFloat || kind == TEditDataType_::deCurrency;
}

}  // namespace vc

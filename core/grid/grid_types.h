#pragma once
// Plain value types of the order-line grid model. Colours and fonts are
// the ones of the whole framework (core/graphics).
#include "core/base/enum_set.h"
#include "core/graphics/colour.h"
#include "core/graphics/font.h"

namespace vc {

struct TPoint {
  int X = 0;
  int Y = 0;
};

// A rectangle of pixels, right and bottom exclusive.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  friend bool operator==(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
};

// A cell of the grid; -1 for none.
struct TGridCoord {
  int X = -1;
  int Y = -1;
};

// Modifier keys and mouse buttons held with a key or a click. ssMiddle also
// marks F2 handed on by the second-line editor.
enum class TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = EnumSet<TShiftFlag>;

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

// What the mouse is doing with the grid.
enum class TGridState { gsNormal, gsColSizing, gsRowSizing, gsColMoving, gsRowMoving };

enum class TDataGridOption { dgoAppendRow, dgoInsertRow, dgoDeleteRow };
using TDataGridOptions = EnumSet<TDataGridOption>;

// Kinds whose cells hold decimal numbers: their cell writes pass the
// before-write hook.
inline bool IsDecimalKind(TEditDataType_ kind) {
  return kind == TEditDataType_::deFloat || kind == TEditDataType_::deCurrency;
}

}  // namespace vc

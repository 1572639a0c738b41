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

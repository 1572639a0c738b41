#include "core/grid/order_line_columns.h"

namespace vc {

namespace {

using F = TColumnFormat;
using K = TEditDataType_;
constexpr TAlignment L = TAlignment::taLeftJustify;
constexpr TAlignment R = TAlignment::taRightJustify;

struct ColumnDefinition {
  const char* fieldName;
  const char* title;  // "" leaves the title without a caption
  int width;          // -1: hidden
  TColumnFormat format;
  TEditDataType_ kind;
  int digits;
  int precision;
  const char* editMask;
  const char* displayMask;
  TAlignment alignment;
  bool limitToList;
  bool buttonExists;
  bool intern;
};

// clang-format off
const ColumnDefinition kColumns[kOrderLineColumnCount] = {
  {"TColumn-1",     "",              10, F::cfString,   K::deInteger,  2,  2, "",           "",                 L, true,  true,  true},
  {"Pos.",          "Pos.",          29, F::cfString,   K::deCurrency, 2,  2, "",           "",                 L, false, false, false},
  {"Stueck",        "Stück",         34, F::cfNumber,   K::deCurrency, 3, 10, "0.###",      "0.###",            R, false, false, false},
  {"Einheit",       "Einheit",       32, F::cfcombo,    K::deInteger,  2,  2, "",           "",                 R, false, true,  false},
  {"Bezeichnung1",  "Bezeichnung1",  41, F::cfdblocate, K::deInteger,  2,  2, "",           "",                 R, false, true,  false},
  {"Bezeichnung2",  "Bezeichnung2",  36, F::cfdblocate, K::deInteger,  2,  2, "",           "",                 R, false, true,  false},
  {"BestellNummer", "BestellNummer", 39, F::cfdblocate, K::deInteger,  2,  2, "",           "",                 R, true,  true,  false},
  {"Seriennummer",  "Seriennummer",  34, F::cfString,   K::deCurrency, 2,  2, "",           "",                 R, true,  false, false},
  {"Artikelnummer", "Artikelnummer", 30, F::cfdblocate, K::deInteger,  2,  2, "",           "",                 R, true,  true,  false},
  {"Einzelbetrag",  "Preis",         33, F::cfNumber,   K::deCurrency, 2, 20, "#######.00", "#######.00 'DM'",  R, false, false, false},
  {"Steuer",        "Steuer",        20, F::cfcombo,    K::deFloat,    2,  2, "##.00",      "##.00 '%'",        R, false, true,  false},
  {"SummeBetrag",   "Summe",         -1, F::cfNumber,   K::deCurrency, 2, 20, "#######.00", "#######.00 'DM'",  R, false, false, false},
  {"intern",        "",              -1, F::cfString,   K::deInteger,  2,  2, "",           "",                 R, false, true,  true},
  {"ID_Artikel",    "",              -1, F::cfString,   K::deInteger,  2,  2, "",           "",                 R, false, true,  true},
  {"benutzer",      "",              -1, F::cfString,   K::deInteger, 20, 20, "",           "",                 L, false, true,  false},
  {"Rabatt",        "Rabatt",        37, F::cfcombo,    K::deFloat,    2,  2, "",           "##.0 '%'",         L, true,  true,  false},
};
// clang-format on

constexpr int kTaxColumn = 10;
constexpr int kSumColumn = 11;
constexpr int kUserColumn = 14;
constexpr TColor kUserColumnColor = 0xE6FFFF;

const TFont kColumnFont{"Tahoma", -11, clBlack, {}};

void Apply(const ColumnDefinition& def, int index, TColumn& column) {
  column.RestoreDefaults();
  column.EditMask = def.editMask;
  column.MaxLength = 0;
  column.LimitToList = def.limitToList;
  // Left is the default alignment: a left column follows it, unassigned.
  if (def.alignment != column.DefaultAlignment()) column.SetAlignment(def.alignment);
  column.ButtonStyle = TColumnButtonStyle::cbsAuto;
  column.SetFormat(def.format);  // before DisplayMask, which a format change clears
  column.DropDownRows = 7;
  column.PickList.clear();
  column.PopupMenu = nullptr;
  if (def.title[0]) column.Title().SetCaption(def.title);
  column.DisplayMask = def.displayMask;
  column.SetWidth(def.width);
  column.SetFieldName(def.fieldName);
  column.CheckField = false;
  column.NumericDigits = def.digits;
  column.NumericKind = def.kind;
  column.NumericPrecision = def.precision;
  column.ButtonExists = def.buttonExists;
  column.Intern = def.intern;
  column.Streaming = false;
  // The marker column keeps the grid's font.
  if (index > 0) {
    column.SetFont(kColumnFont);
    column.Title().SetFont(kColumnFont);
  }
}

}  // namespace

void ApplyStandardOrderLineColumns(TDataGrid& grid) {
  grid.SetColCount(kOrderLineColumnCount);
  TDataGridColumns& columns = grid.Columns();
  columns.BeginUpdate();
  for (int i = 0; i < kOrderLineColumnCount; ++i) Apply(kColumns[i], i, columns[i]);
  columns[kTaxColumn].PickList = {"8 %", "16 %"};
  columns[kSumColumn].SetReadOnly(true);
  columns[kUserColumn].SetColor(kUserColumnColor);
  columns.EndUpdate();
}

}  // namespace vc

/*
 * Builds, on first use, the one table that lists the scheme entries each component class takes,
 * and finds a component's row in it. Rows and their class names are tried in table order, and the
 * first match wins. Most rows match only the exact class name; rows with matchDerived set (TForm,
 * ToxPopupMenu) match any class that inherits from the name. SchemeRows keeps the table in a
 * function-local static, so the row pointers handed out by FindSchemeRow stay valid until the
 * program ends.
 */
#include "core/theme/scheme_entries.h"

#include "core/ui/component.h"

namespace vc {

namespace {

constexpr SchemeValueKind C = SchemeValueKind::Colour;
constexpr SchemeValueKind I = SchemeValueKind::Integer;

// Moves both lists into a new row. matchDerived and formRow keep SchemeRow's own initial values
// unless the caller sets them afterwards, as the form and popup rows do.
SchemeRow Row(std::vector<const char*> classNames, std::vector<SchemeEntry> entries) {
  SchemeRow row;
  row.classNames = std::move(classNames);
  row.entries = std::move(entries);
  return row;
}

// The three browser classes take the same three colour properties and differ only in their keys.
// The ReadOnlyColor and EmptyColor entries carry the same fourth field for every browser.
SchemeRow BrowserRow(const char* className, const char* colorKey, const char* readOnlyKey,
                     const char* emptyKey) {
  return Row({className}, {{"Color", C, colorKey, nullptr},
                           {"ReadOnlyColor", C, readOnlyKey, "ReadOnlyColor_"},
                           {"EmptyColor", C, emptyKey, "RichEmptyEditColor_"}});
}

// Order matters because FindSchemeRow returns the first match. A class that inherits from TForm or
// ToxPopupMenu takes that row even if a later row names the class exactly.
std::vector<SchemeRow> BuildRows() {
  std::vector<SchemeRow> rows;
  rows.push_back(Row({"TsCheckBox"}, {{"Color", C, "TsCheckBox_Color", nullptr}}));
  rows.push_back(Row({"TFlatMemo"}, {{"ColorFocused", C, "TFlatMemo_ColorFocused", nullptr},
                                     {"ColorFlat", C, "TFlatMemo_ColorFlat", nullptr},
                                     {"ColorBorder", C, "TFlatMemo_ColorBorder", nullptr}}));
  rows.push_back(Row({"TListBox"}, {{"Color", C, "TListBox_Color", nullptr}}));
  rows.push_back(Row({"TWizardNotebook"}, {{"Color", C, "TWizardNotebook_Color", nullptr}}));
  // This browser takes choice colours instead of the read-only and empty colours of the three
  // browsers below.
  rows.push_back(
      Row({"TAdressBrowser"}, {{"Color", C, "TAdressBrowser_Color", nullptr},
                               {"ChoiseEnterColor", C, "TAdressBrowser_ChoiseEnterColor", nullptr},
                               {"ChoiseExitColor", C, "TAdressBrowser_ChoiseExitColor", nullptr}}));
  rows.push_back(BrowserRow("TCPrivateBrowser", "TCPrivateBrowser_Color",
                            "TCPrivateBrowser_ReadOnlyColor", "TCPrivateBrowser_EmptyColor"));
  rows.push_back(
      BrowserRow("TCBrowser", "TCBrowser_Color", "TCBrowser_ReadOnlyColor", "TCBrowser_EmptyColor"));
  rows.push_back(BrowserRow("TOrderBrowser", "TOrderBrowser_Color", "TOrderBrowser_ReadOnlyColor",
                            "TOrderBrowser_EmptyColor"));

  // matchDerived lets every form class find this row. Its key "Form_Color" has no class-name
  // prefix, unlike the other keys.
  SchemeRow form = Row({"TForm"}, {{"Color", C, "Form_Color", nullptr}});
  form.matchDerived = true;
  form.formRow = true;
  rows.push_back(std::move(form));

  // One row serves fifteen classes by exact name, so a single "TDCCustomChoiceEdit_Color" line
  // colours all of them. Visible carries neither a key nor a fourth field.
  rows.push_back(Row({"TI_CustomChoiceEdit", "TI_CFloatEdit", "TI_FloatEdit", "TDCCustomFormEdit",
                      "TDCCustomTreeEdit", "TDCCustomGridEdit", "TDCCustomComboBox", "TDCComboBox",
                      "TDCCustomFloatEdit", "TDCFloatEdit", "TDCCustomDateEdit", "TDCDateEdit",
                      "TDCChoiceEdit", "TDCCustomChoiceEdit", "TDCCustomListComboBox"},
                     {{"DrawStyle", I, "TDCCustomChoiceEdit_DrawStyle", nullptr},
                      {"Visible", I, nullptr, nullptr},
                      {"Color", C, "TDCCustomChoiceEdit_Color", nullptr}}));
  rows.push_back(Row({"TPageControl"}, {{"Visible", I, nullptr, nullptr}}));
  rows.push_back(
      Row({"TFlatSpinEditInteger"}, {{"Color", C, "TFlatSpinEditInteger_Color", "ColorFlat"}}));
  rows.push_back(Row({"TStringGrid"}, {{"Color", C, "TStringGrid_Color", nullptr}}));
  rows.push_back(Row({"TScrollBox"}, {{"Color", C, "TScrollBox_Color", nullptr}}));
  rows.push_back(Row({"TRichEditWithLinks"}, {{"Color", C, "TRichEditWithLinks_Color", nullptr}}));
  rows.push_back(Row({"TPanel"}, {{"BevelInner", I, "TPanel_BevelInner", nullptr},
                                  {"BevelOuter", I, "TPanel_BevelOuter", nullptr},
                                  {"Visible", I, nullptr, nullptr},
                                  {"Color", C, "TPanel_Color", nullptr}}));
  rows.push_back(Row({"TFlatCheckBox"},
                     {{"Visible", I, nullptr, nullptr}, {"Color", C, "TFlatCheckBox_Color", nullptr}}));
  rows.push_back(Row({"THTMLabel"}, {{"Color", C, "THTMLabel_Color", nullptr}}));
  // Both grid classes read the TI_DBGrid_ keys, so one scheme line sets the same property for
  // both.
  rows.push_back(Row({"TI_DBGrid", "TAdvStringGrid"},
                     {{"Color", C, "TI_DBGrid_Color", nullptr},
                      {"FixedColor", C, "TI_DBGrid_FixedColor", nullptr},
                      {"BorderStyle", I, "TI_DBGrid_BorderStyle", nullptr}}));
  rows.push_back(Row({"TTabSet"}, {{"Visible", I, nullptr, nullptr},
                                   {"BackgroundColor", C, "TTabSet_BackgroundColor", nullptr},
                                   {"SelectedColor", C, "TTabSet_SelectedColor", nullptr},
                                   {"UnselectedColor", C, "TTabSet_UnselectedColor", nullptr}}));
  rows.push_back(Row({"TFlatPanel"}, {{"Visible", I, nullptr, nullptr},
                                      {"Color", C, "TFlatPanel_Color", nullptr},
                                      {"ColorHighLight", C, "TFlatPanel_ColorHighLight", nullptr},
                                      {"ColorShadow", C, "TFlatPanel_ColorShadow", nullptr}}));
  // The button and speed-button rows have the same layout and differ only in their key prefixes.
  // Their "ROUND" entries carry "Round" as the fourth field.
  rows.push_back(Row({"TFlatButton"}, {{"Visible", I, nullptr, nullptr},
                                 {"Color", C, "TFlatButton_Color", nullptr},
                                 {"ColorDown", C, "TFlatButton_ColorDown", nullptr},
                                 {"ColorFocused", C, "TFlatButton_ColorFocused", nullptr},
                                 {"ColorBorder", C, "TFlatButton_ColorBorder", nullptr},
                                 {"ColorHighLight", C, "TFlatButton_ColorHighLight", nullptr},
                                 {"ColorShadow", C, "TFlatButton_ColorShadow", nullptr},
                                 {"ROUND", I, "TFlatButton_ROUND", "Round"},
                                 {"Margin", I, "TFlatButton_Margin", nullptr},
                                 {"Spacing", I, "TFlatButton_Spacing", nullptr}}));
  rows.push_back(Row({"TFlatSpeedButton"}, {{"Visible", I, nullptr, nullptr},
                                 {"Color", C, "TFlatSpeedButton_Color", nullptr},
                                 {"ColorDown", C, "TFlatSpeedButton_ColorDown", nullptr},
                                 {"ColorFocused", C, "TFlatSpeedButton_ColorFocused", nullptr},
                                 {"ColorBorder", C, "TFlatSpeedButton_ColorBorder", nullptr},
                                 {"ColorHighLight", C, "TFlatSpeedButton_ColorHighLight", nullptr},
                                 {"ColorShadow", C, "TFlatSpeedButton_ColorShadow", nullptr},
                                 {"ROUND", I, "TFlatSpeedButton_ROUND", "Round"},
                                 {"Margin", I, "TFlatSpeedButton_Margin", nullptr},
                                 {"Spacing", I, "TFlatSpeedButton_Spacing", nullptr}}));

  // The menus' FirstColor is the gradient colour of their background.
  SchemeRow popup = Row({"ToxPopupMenu"}, {{"Color", C, "MENUPOP_Color", nullptr},
                                           {"FirstColor", C, "MENUPOP_FirstColor", "Background.Gradient"}});
  // Classes derived from ToxPopupMenu take this row. The ToxMenu row below matches only its exact
  // class name.
  popup.matchDerived = true;
  rows.push_back(std::move(popup));
  rows.push_back(Row({"ToxMenu"}, {{"Color", C, "MENU_Color", nullptr},
                                   {"FirstColor", C, "MENU_FirstColor", "Background.Gradient"}}));
  rows.push_back(Row({"TFlatGroupBox"}, {{"Color", C, "TFlatGroupBox_Color", nullptr},
                                         {"ColorBorder", C, "TFlatGroupBox_ColorBorder", nullptr}}));
  return rows;
}

}  // namespace

// Under C++11 rules, the static is built once on the first call, even when several threads call at
// the same time.
const std::vector<SchemeRow>& SchemeRows() {
  static const std::vector<SchemeRow> rows = BuildRows();
  return rows;
}

// Scans every row and every name on each call. For example, TAdvStringGrid finds the TI_DBGrid row
// through its second name, and a class named in no row and derived from neither TForm nor
// ToxPopupMenu gets nullptr.
const SchemeRow* FindSchemeRow(const ui::Component& component) {
  for (const SchemeRow& row : SchemeRows()) {
    for (const char* name : row.classNames) {
      if (row.matchDerived ? component.InheritsFrom(name) : component.ClassName() == name)
        return &row;
    }
  }
  return nullptr;
}

}  // namespace vc

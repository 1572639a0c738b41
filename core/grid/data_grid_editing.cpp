// The grid's in-place editors: which one a cell gets, how it is prepared
// and filled, how its text goes into the cell, second-line mode, the
// read-only mode and the focus.
#include <algorithm>

#include "core/base/numbers.h"
#include "core/format/format_float.h"
#include "core/grid/data_grid.h"
#include "core/grid/editor_choice.h"
#include "core/grid/line_kind.h"
#include "core/platform/platform.h"

namespace vc {

const char kSecondLineHint[] =
    "Sie kommen in dieses Feld mit F8. Verlassen Sie das Feld mit F8 oder ESCAPE\r\n"
    "Mit F2 können Sie den Text besser bearbeiten";
const char kAnyDataHint[] = "Sie können hier beliebige Daten eingeben";
const char kNumbersOnlyHint[] = "Sie können hier nur numerische Daten eingeben";
const char kPickListHint[] = "Öffnen Sie die Auswahlliste mit F2 oder Klick auf den Knopf";

namespace {

// Columns in sight for the focus rule: the first 256, not hidden.
constexpr int kFocusableColumns = 256;
// Maximum lengths of the number editor.
constexpr int kDecimalLength = 9;
constexpr int kIntegerLength = 4;

}  // namespace

bool TDataGrid::CanEditShow() const {
  return Options.Contains(TGridOption::goEditing) && !loading_ && !destroying_ &&
         Col() >= FixedCols() && Row() >= FixedRows() && columns_.Count() == ColCount() &&
         Col() < columns_.Count() && CellInvalidation();
}

std::string TDataGrid::GetEditText(bool secondLineMode, int col, int row) {
  std::string text = Cells(secondLineMode ? kSecondLineColumn : col, row);
  if (OnGetEditText) OnGetEditText(*this, col, row, text);
  return text;
}

bool TDataGrid::SetEditText(bool secondLineMode, int col, const std::string& value, int row) {
  const bool equal = Cells(secondLineMode ? kSecondLineColumn : col, row) == value;
  if (!equal) {
    writingFromEditor_ = true;
    try {
      SetCells(secondLineMode ? kSecondLineColumn : col, row, value);
    } catch (...) {
      writingFromEditor_ = false;
      throw;
    }
    writingFromEditor_ = false;
  }
  if (OnSetEditText) OnSetEditText(*this, col, row, value);
  return equal;
}

std::string TDataGrid::GetEditMask(int col, int row) {
  std::string mask = col >= 0 && col < columns_.Count() ? columns_[col].EditMask : std::string();
  if (OnGetEditMask) OnGetEditMask(*this, col, row, mask);
  return mask;
}

std::string TDataGrid::EditorStartText(int col, int row, const std::string& editMask) {
  std::string text = GetEditText(false, col, row);
  if (col < 0 || col >= columns_.Count()) return text;
  const TColumn& column = columns_[col];
  if (column.Format() != TColumnFormat::cfNumber || !IsDecimalKind(column.NumericKind) ||
      UsesPlainTextEditor(LineKind(row)))
    return text;
  const TFormatSettings settings = CurrentPlatform().FormatSettings();
  double number = 0;
  if (!TryParseSystemFloat(text, settings.DecimalSeparator, number)) number = 0;
  return FormatFloat(editMask, number, settings);
}

TInplaceEdit& TDataGrid::PrepareEditor() {
  if (secondLineMode_) {
    TInplaceEdit& editor = *secondEdit_;
    editor.ReadOnly = SecondReadOnly || gridReadOnly_;
    editor.Font = SecondFont;
    editor.Color = clWhite;
    editor.Hint = kSecondLineHint;
    editor.Alignment = TAlignment::taLeftJustify;
    return editor;
  }
  const int col = Col(), row = Row();
  const TColumn& column = columns_[col];
  const char kind = LineKind(row);
  TInplaceEdit* chosen = nullptr;
  switch (ChooseEditor(kind, column.Format())) {
    case TInplaceEditorKind::FloatEdit: {
      TI_InplaceFloatEdit& number = *floatEdit_;
      number.NumericKind = column.NumericKind;
      number.NumericPrecision = column.NumericPrecision;
      number.NumericDigits = column.NumericDigits;
      number.ButtonExists = column.ButtonExists;
      number.DecimalSeparator = CurrentPlatform().DecimalSeparator();
      number.MaxLength = IsDecimalKind(column.NumericKind) ? kDecimalLength : kIntegerLength;
      number.Hint = kNumbersOnlyHint;
      chosen = &number;
      break;
    }
    case TInplaceEditorKind::GridEdit:
      gridEdit_->Button = TEditorButton::Ellipsis;
      gridEdit_->Hint = kPickListHint;
      chosen = gridEdit_.get();
      break;
    case TInplaceEditorKind::ComboEdit:
      comboEdit_->Items = column.PickList;
      comboEdit_->ButtonExists = column.ButtonExists;
      comboEdit_->Button = TEditorButton::DropDown;
      comboEdit_->Hint = kPickListHint;
      chosen = comboEdit_.get();
      break;
    default:
      choiceEdit_->Hint = kAnyDataHint;
      chosen = choiceEdit_.get();
      break;
  }
  TInplaceEdit& editor = *chosen;
  editor.Alignment = column.Alignment();
  editor.Font = column.Font();
  if (UsesMarkerFontStyle(kind)) editor.Font.Style = MarkerFontStyle;
  if (kind == 'a') editor.Font.Color = clGray;
  editor.ReadOnly = (column.ReadOnly() && !OverridesReadOnly(kind)) || gridReadOnly_;
  if (chosen == comboEdit_.get() && OnBeforeComboEditorSettings)
    OnBeforeComboEditorSettings(*this, col, row, *comboEdit_);
  editor.Color = kEditorColor;
  return editor;
}

void TDataGrid::ShowEditor() {
  if (destroying_ || !CanEditShow()) return;
  HideEditor();
  TInplaceEdit& editor = PrepareEditor();
  const int col = Col(), row = Row();
  editCol_ = col;
  editRow_ = row;
  // The second line is a memo without a mask; a cell's mask may come
  // from the host's hook.
  editor.EditMask = secondLineMode_ ? std::string() : GetEditMask(col, row);
  editor.SetText(secondLineMode_ ? GetEditText(true, col, row)
                                 : EditorStartText(col, row, editor.EditMask));
  shownText_ = editor.Text();
  editor.Bounds = secondLineMode_ ? SecondLineRect(row) : CellRect(col, row);
  editor.Visible = true;
  activeEditor_ = &editor;
  editorFocused_ = true;
  if (View()) View()->EditorChanged();
}

void TDataGrid::HideEditor() {
  if (!activeEditor_) return;
  TInplaceEdit& editor = *activeEditor_;
  const int col = editCol_, row = editRow_;
  // A read-only editor never writes: passing through a cell leaves it as
  // it was, even where the editor shows it formatted.
  if (!editor.ReadOnly && row < RowCount()) SetEditText(secondLineMode_, col, editor.Text(), row);
  const bool equal = editor.Text() == shownText_;
  editorFocused_ = false;
  activeEditor_ = nullptr;
  editor.Visible = false;
  editor.MoveAway();
  editCol_ = editRow_ = -1;
  if (col > 0 && !loading_ && OnAfterCellEdit)
    OnAfterCellEdit(*this, col, row, col < columns_.Count() ? columns_[col].FieldName() : std::string(), equal);
  InvalidateRow(row);
  if (View()) View()->EditorChanged();
}

void TDataGrid::EditorTextChanged() {
  if (!activeEditor_ || activeEditor_->ReadOnly) return;
  SetEditText(secondLineMode_, editCol_, activeEditor_->Text(), editRow_);
  if (OnAfterCellInput) OnAfterCellInput(*this);
  if (secondLineMode_ && activeEditor_ && activeEditor_->Text().empty()) EndSecondLineMode();
}

void TDataGrid::LayoutChanged() {
  if (!activeEditor_) return;
  const TRect bounds = secondLineMode_ ? SecondLineRect(editRow_) : CellRect(editCol_, editRow_);
  if (bounds == activeEditor_->Bounds) return;
  activeEditor_->Bounds = bounds;
  if (View()) View()->EditorChanged();
}

void TDataGrid::SetEditorFocused(bool focused) {
  if (!activeEditor_ || editorFocused_ == focused) return;
  editorFocused_ = focused;
  if (View()) View()->EditorChanged();
}

TRect TDataGrid::SecondLineRect(int row) const {
  const int top = RowTop(row);
  if (top < 0) return {};
  int left = -1, right = -1;
  for (int col = std::max(0, LeftStartSecond); col <= std::min(RightEndSecond, ColCount() - 1); ++col) {
    const int x = ColLeft(col);
    if (x < 0) continue;
    if (left < 0) left = x;
    right = x + ColWidths(col);
  }
  if (left < 0) return {};
  return TRect{left, top + DefaultRowHeight(), right, top + RowHeights(row)};
}

void TDataGrid::StartSecondLineMode() {
  if (!UseSecondLine || secondLineMode_ || Row() < FixedRows()) return;
  const int row = Row();
  const int wanted = DefaultRowHeight() + TextHeight(SecondFont) + 5;
  secondLineCol_ = Col();
  HideEditor();
  if (RowHeights(row) < wanted) SetRowHeights(row, wanted);
  secondLineMode_ = true;
  InvalidateRow(row);
  ShowEditor();
}

void TDataGrid::EndSecondLineMode() {
  if (!secondLineMode_) return;
  const int row = Row();
  if (activeEditor_ && activeEditor_->Text().empty()) ResetRowHeight(row);
  HideEditor();
  secondLineMode_ = false;
  InvalidateRow(row);
  if (secondLineCol_ >= FixedCols() && secondLineCol_ < ColCount()) MoveCursor(secondLineCol_, row);
  SetEditorMode(true);
}

void TDataGrid::SetGridReadOnly(bool readOnly) {
  gridReadOnly_ = readOnly;
  if (readOnly) {
    HideEditor();
    for (TGridOption option : {TGridOption::goRowSizing, TGridOption::goColSizing,
                               TGridOption::goRowMoving, TGridOption::goColMoving})
      Options.Exclude(option);
  } else {
    Options.Include(TGridOption::goRowMoving);
  }
}

void TDataGrid::FocusEntered() {
  const int col = Col();
  if (ColWidths(col) == -1 || col >= kFocusableColumns) {
    for (int c = 1; c < ColCount(); ++c) {
      if (ColWidths(c) != -1) {
        MoveCursor(c, Row());
        break;
      }
    }
  }
  if (Options.Contains(TGridOption::goEditing) && Options.Contains(TGridOption::goAlwaysShowEditor))
    SetEditorMode(true);
}

void TDataGrid::FocusLeft() {
  if (!Options.Contains(TGridOption::goAlwaysShowEditor)) SetEditorMode(false);
  HideEditor();
}

}  // namespace vc

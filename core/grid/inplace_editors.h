#pragma once
// The five in-place editors of the grid, as models: what the editor shows
// and how it takes typing. The window side puts a real edit control over
// the cell for the active one, fills it from here and reports the user's
// changes back through SetTextFromUser; natively the grid's tests type
// through TypeChar and EditKey. Every change the user makes raises
// OnChange, which the grid turns into a write of the cell.
#include <functional>
#include <string>
#include <vector>

#include "core/grid/grid_types.h"

namespace vc {

enum class TInplaceEditorKind { SecondEdit, ChoiceEdit, FloatEdit, GridEdit, ComboEdit };
// The button at the editor's right edge.
enum class TEditorButton { None, Ellipsis, DropDown };

class TInplaceEdit {
 public:
  explicit TInplaceEdit(TInplaceEditorKind kind) : kind_(kind) {}
  virtual ~TInplaceEdit() = default;
  TInplaceEdit(const TInplaceEdit&) = delete;
  TInplaceEdit& operator=(const TInplaceEdit&) = delete;

  TInplaceEditorKind Kind() const { return kind_; }
  virtual bool MultiLine() const { return false; }

  // Set when the editor is prepared.
  TFont Font;
  TColor Color = clWindow;
  TAlignment Alignment = TAlignment::taLeftJustify;
  std::string Hint;
  bool ReadOnly = false;
  int MaxLength = 0;  // 0: no limit
  TEditorButton Button = TEditorButton::None;
  // The cell's edit mask (TDataGrid::GetEditMask) while the editor is
  // open; the number editor opened with the cell's number formatted by it.
  std::string EditMask;

  // Where it stands (client coordinates of the grid) and whether it shows.
  bool Visible = false;
  TRect Bounds;
  // Off the grid, as a hidden editor is parked.
  void MoveAway() { Bounds = TRect{-1000, Bounds.Top, -1000 + Bounds.Width(), Bounds.Top}; }

  const std::string& Text() const { return text_; }
  // The program's text: the selection covers it all, no OnChange.
  void SetText(std::string text);
  // The text the real edit control holds after the user changed it; raises
  // OnChange when it differs.
  void SetTextFromUser(std::string text);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelection(int start, int length);
  void SelectAll() { SetSelection(0, int(text_.size())); }
  bool AllSelected() const { return selStart_ == 0 && selLength_ == int(text_.size()); }
  bool CaretAtStart() const { return selStart_ == 0 && selLength_ == 0; }
  bool CaretAtEnd() const { return selLength_ == 0 && selStart_ == int(text_.size()); }

  // What typing does natively (the real control does the same on Windows):
  // a character replaces the selection when the editor takes it; Backspace
  // and Delete remove; Left, Right, Home and End move the caret. True when
  // the key was the editor's.
  virtual bool TypeChar(char c);
  bool EditKey(int key, TShiftState shift);
  // Pasting: each character of the text goes in as if typed, so an editor
  // that filters typing filters a paste alike ("abc" puts nothing into a
  // number). One OnChange at the end, when the text changed.
  void Paste(const std::string& text);
  // Whether the editor takes this character where the caret stands.
  virtual bool Accepts(char c) const;
  // What typing c puts into the text.
  virtual char Typed(char c) const { return c; }
  // Whether the user may change the text at all by typing, deleting,
  // cutting or pasting.
  virtual bool Modifiable() const { return !ReadOnly; }

  std::function<void()> OnChange;

 protected:
  // Replaces the selection by `inserted`, as typing does.
  void ReplaceSelection(const std::string& inserted, bool notify = true);

 private:
  TInplaceEditorKind kind_;
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
};

// The second line of a row: a memo, Enter breaks the line.
class TI_InplaceSecondEdit : public TInplaceEdit {
 public:
  TI_InplaceSecondEdit() : TInplaceEdit(TInplaceEditorKind::SecondEdit) {}
  bool MultiLine() const override { return true; }
  bool Accepts(char c) const override;
};

// Any text.
class TI_InplaceChoiceEdit : public TInplaceEdit {
 public:
  TI_InplaceChoiceEdit() : TInplaceEdit(TInplaceEditorKind::ChoiceEdit) {}
};

// Numbers: digits, one decimal separator (not for deInteger, at most
// NumericDigits digits after it) and a leading minus; '.' and ',' both type
// the decimal separator.
class TI_InplaceFloatEdit : public TInplaceEdit {
 public:
  TI_InplaceFloatEdit() : TInplaceEdit(TInplaceEditorKind::FloatEdit) {}
  TEditDataType_ NumericKind = TEditDataType_::deCurrency;
  int NumericPrecision = 2;
  int NumericDigits = 2;
  bool ButtonExists = false;
  char DecimalSeparator = '.';
  bool Accepts(char c) const override;
  char Typed(char c) const override;
};

// A look-up: any text, and an ellipsis button that starts the host's
// look-up (F2 clicks it too).
class TI_InplaceGridEdit : public TInplaceEdit {
 public:
  TI_InplaceGridEdit() : TInplaceEdit(TInplaceEditorKind::GridEdit) {}
  std::function<void()> OnButtonClick;
  void ClickButton() {
    if (OnButtonClick) OnButtonClick();
  }
};

// A pick list. With ButtonExists the value only comes from the list: a
// typed character picks the next entry that starts with it, and nothing
// deletes, cuts or pastes; without it the text is free as well.
class TI_InplaceComboEdit : public TInplaceEdit {
 public:
  TI_InplaceComboEdit() : TInplaceEdit(TInplaceEditorKind::ComboEdit) {}
  std::vector<std::string> Items;
  bool ButtonExists = true;
  bool TypeChar(char c) override;
  bool Accepts(char c) const override;
  bool Modifiable() const override { return !ReadOnly && !ButtonExists; }
  // The user picked an entry of the list (nothing when read-only).
  void PickItem(int index);
  // The entry the text equals; -1 for none.
  int ItemIndex() const;
  // List only: the entry after the current one that starts with c
  // (ignoring case), picked; false when none does.
  bool PickByFirstChar(char c);
};

}  // namespace vc

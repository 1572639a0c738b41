#include "core/grid/inplace_editors.h"

#include <algorithm>
#include <cctype>

#include "core/base/virtual_keys.h"

namespace vc {

void TInplaceEdit::SetText(std::string text) {
  text_ = std::move(text);
  SelectAll();
}

void TInplaceEdit::SetTextFromUser(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetSelection(selStart_, selLength_);
  if (OnChange) OnChange();
}

void TInplaceEdit::SetSelection(int start, int length) {
  const int size = int(text_.size());
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
}

void TInplaceEdit::ReplaceSelection(const std::string& inserted, bool notify) {
  std::string text = text_;
  text.replace(std::size_t(selStart_), std::size_t(selLength_), inserted);
  if (MaxLength > 0 && int(text.size()) > MaxLength && !inserted.empty()) return;
  const int caret = selStart_ + int(inserted.size());
  text_.swap(text);
  selStart_ = caret;
  selLength_ = 0;
  if (notify && OnChange) OnChange();
}

void TInplaceEdit::Paste(const std::string& text) {
  if (!Modifiable()) return;
  const std::string before = text_;
  for (char c : text) {
    if (!Accepts(c)) continue;
    c = Typed(c);
    ReplaceSelection(c == '\r' ? std::string("\r\n") : std::string(1, c), false);
  }
  if (text_ != before && OnChange) OnChange();
}

bool TInplaceEdit::Accepts(char c) const { return static_cast<unsigned char>(c) >= 32; }

bool TInplaceEdit::TypeChar(char c) {
  if (c == '\b') {
    if (!Modifiable()) return true;
    if (selLength_ == 0 && selStart_ > 0) SetSelection(selStart_ - 1, 1);
    if (selLength_ > 0) ReplaceSelection("");
    return true;
  }
  if (!Modifiable() || !Accepts(c)) return true;
  c = Typed(c);
  ReplaceSelection(c == '\r' ? std::string("\r\n") : std::string(1, c));
  return true;
}

bool TInplaceEdit::EditKey(int key, TShiftState) {
  const int size = int(text_.size());
  switch (key) {
    case vk::Left:
      SetSelection(selLength_ ? selStart_ : selStart_ - 1, 0);
      return true;
    case vk::Right:
      SetSelection(selLength_ ? selStart_ + selLength_ : selStart_ + 1, 0);
      return true;
    case vk::Home:
      SetSelection(0, 0);
      return true;
    case vk::End:
      SetSelection(size, 0);
      return true;
    case vk::Delete:
      if (!Modifiable()) return true;
      if (selLength_ == 0 && selStart_ < size) SetSelection(selStart_, 1);
      if (selLength_ > 0) ReplaceSelection("");
      return true;
    default:
      return false;
  }
}

bool TI_InplaceSecondEdit::Accepts(char c) const {
  return c == '\r' || c == '\t' || static_cast<unsigned char>(c) >= 32;
}

char TI_InplaceFloatEdit::Typed(char c) const {
  return (c == '.' || c == ',') ? DecimalSeparator : c;
}

bool TI_InplaceFloatEdit::Accepts(char c) const {
  const std::string& text = Text();
  // The text as it would stand without the selection.
  std::string rest = text.substr(0, std::size_t(SelStart())) +
                     text.substr(std::size_t(SelStart() + SelLength()));
  if (c == '-') return SelStart() == 0 && rest.find('-') == std::string::npos;
  if (c == '.' || c == ',' || c == DecimalSeparator) {
    return NumericKind != TEditDataType_::deInteger &&
           rest.find(DecimalSeparator) == std::string::npos;
  }
  if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const std::size_t mark = rest.find(DecimalSeparator);
  if (mark == std::string::npos || std::size_t(SelStart()) <= mark) return true;
  return int(rest.size() - mark - 1) < NumericDigits;
}

bool TI_InplaceComboEdit::TypeChar(char c) {
  if (ButtonExists && c != '\b') {
    PickByFirstChar(c);
    return true;
  }
  return TInplaceEdit::TypeChar(c);
}

bool TI_InplaceComboEdit::Accepts(char c) const {
  return !ButtonExists && TInplaceEdit::Accepts(c);
}

void TI_InplaceComboEdit::PickItem(int index) {
  if (ReadOnly || index < 0 || index >= int(Items.size())) return;
  SetTextFromUser(Items[std::size_t(index)]);
  SelectAll();
}

int TI_InplaceComboEdit::ItemIndex() const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i] == Text()) return int(i);
  return -1;
}

bool TI_InplaceComboEdit::PickByFirstChar(char c) {
  if (ReadOnly || Items.empty()) return false;
  const int count = int(Items.size());
  const int from = ItemIndex();
  for (int step = 1; step <= count; ++step) {
    const int i = ((from < 0 ? -1 : from) + step) % count;
    const std::string& item = Items[std::size_t(i)];
    if (!item.empty() &&
        std::tolower(static_cast<unsigned char>(item[0])) == std::tolower(static_cast<unsigned char>(c))) {
      PickItem(i);
      return true;
    }
  }
  return false;
}

}  // namespace vc

#include "core/ui/accessibility/text_field_accessible.h"

#include "core/ui/html_label.h"

namespace vc::ui {

std::string TextFieldAccessible::NameOfLabel(const HtmlLabel* label) {
  if (!label) return std::string();
  std::string name = AccessibleLabelText(label->HTMLText());
  if (!name.empty() && name.back() == ':') name.pop_back();
  return name;
}

AccessibleElement TextFieldAccessible::Element(const AccessiblePath&) const {
  AccessibleElement element;
  element.role = AccessibleRole::Text;
  element.states = kAccFocusable;
  if (edit_) {
    element.name = NameOfLabel(edit_->Label);
    element.value = edit_->Text();
    return element;
  }
  element.name = NameOfLabel(text_->Label);
  element.value = text_->Text();
  element.states |= kAccReadOnly;
  for (const std::string& piece : text_->MarkedPieces())
    element.description += (element.description.empty() ? "Markiert: " : ", ") + piece;
  return element;
}

}  // namespace vc::ui

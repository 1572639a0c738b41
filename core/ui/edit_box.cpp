#include "core/ui/edit_box.h"

namespace vc::ui {

EditBox::EditBox(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TEdit");
  SetColor(clWindow);
  SetTabStop(true);
}

void EditBox::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed();
}

void EditBox::UserType(const std::string& text) {
  if (text_ == text) return;
  SetText(text);
  if (OnChange) OnChange(*this);
}

}  // namespace vc::ui

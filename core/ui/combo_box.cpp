#include "core/ui/combo_box.h"

namespace vc::ui {

ComboBox::ComboBox(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TDCComboBox");
  SetColor(clWindow);
  Publish("DrawStyle", [this] { return std::int64_t(DrawStyle); },
          [this](std::int64_t v) { DrawStyle = int(v); Changed(); });
}

void ComboBox::SetItemIndex(int index) {
  if (itemIndex_ == index) return;
  itemIndex_ = index;
  Changed();
}

void ComboBox::UserSelect(int index) {
  SetItemIndex(index);
  if (OnChange) OnChange(*this);
}

}  // namespace vc::ui

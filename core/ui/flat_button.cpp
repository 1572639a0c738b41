#include "core/ui/flat_button.h"

namespace vc::ui {

FlatButton::FlatButton(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TFlatButton");
  SetTabStop(true);
  auto colour = [this](const char* prop, TColor& field) {
    Publish(prop, [&field] { return std::int64_t(field); },
            [this, &field](std::int64_t v) { field = TColor(v); Changed(); });
  };
  colour("ColorDown", ColorDown);
  colour("ColorFocused", ColorFocused);
  colour("ColorBorder", ColorBorder);
  colour("ColorHighLight", ColorHighLight);
  colour("ColorShadow", ColorShadow);
  auto number = [this](const char* prop, int& field) {
    Publish(prop, [&field] { return std::int64_t(field); },
            [this, &field](std::int64_t v) { field = int(v); Changed(); });
  };
  number("Round", Round);
  number("Margin", Margin);
  number("Spacing", Spacing);
}

bool FlatButton::KeyDown(int key, ShiftState shift) {
  if (key == VK_RETURN_ && !shift.Any()) {
    Click();
    return true;
  }
  return false;
}

}  // namespace vc::ui

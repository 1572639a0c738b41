#include "core/ui/panel.h"

namespace vc::ui {

Panel::Panel(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TPanel");
  Publish("BevelInner", [this] { return std::int64_t(bevelInner_); },
          [this](std::int64_t v) { SetBevelInner(int(v)); });
  Publish("BevelOuter", [this] { return std::int64_t(bevelOuter_); },
          [this](std::int64_t v) { SetBevelOuter(int(v)); });
}

void Panel::SetBevelInner(int cut) {
  bevelInner_ = cut;
  Changed();
}

void Panel::SetBevelOuter(int cut) {
  bevelOuter_ = cut;
  Changed();
}

}  // namespace vc::ui

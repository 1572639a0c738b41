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
  Realign();
}

void Panel::SetBevelOuter(int cut) {
  bevelOuter_ = cut;
  Changed();
  Realign();
}

Rect Panel::ClientArea() const {
  // A bevel value outside the cuts draws nothing and takes no room.
  auto takesRoom = [](int cut) { return cut >= bvLowered && cut <= bvSpace; };
  const int inset = (takesRoom(bevelOuter_) ? 1 : 0) + (takesRoom(bevelInner_) ? 1 : 0);
  Rect area = Control::ClientArea();
  area.left += inset;
  area.top += inset;
  area.width = area.width > 2 * inset ? area.width - 2 * inset : 0;
  area.height = area.height > 2 * inset ? area.height - 2 * inset : 0;
  return area;
}

FlatPanel::FlatPanel(Component* owner, std::string name)
    : Panel(owner, std::move(name), "TFlatPanel") {
  AddAncestor("TFlatPanel");
  Publish("ColorHighLight", [this] { return std::int64_t(colorHighLight_); },
          [this](std::int64_t v) { SetColorHighLight(TColor(v)); });
  Publish("ColorShadow", [this] { return std::int64_t(colorShadow_); },
          [this](std::int64_t v) { SetColorShadow(TColor(v)); });
}

void FlatPanel::SetColorHighLight(TColor color) {
  colorHighLight_ = color;
  Changed();
}

void FlatPanel::SetColorShadow(TColor color) {
  colorShadow_ = color;
  Changed();
}

}  // namespace vc::ui

#include "shell/win32/control_layout.h"

#include <algorithm>

namespace vc::win {

namespace {

// Cuts the strip of one aligned control off the remaining area.
ui::Rect TakeStrip(const ui::Control& c, ui::Rect& rest) {
  ui::Rect strip = rest;
  switch (c.GetAlign()) {
    case ui::Align::Top:
      strip.height = std::min(c.Height(), rest.height);
      rest.top += strip.height;
      rest.height -= strip.height;
      break;
    case ui::Align::Bottom:
      strip.height = std::min(c.Height(), rest.height);
      strip.top = rest.Bottom() - strip.height;
      rest.height -= strip.height;
      break;
    case ui::Align::Left:
      strip.width = std::min(c.Width(), rest.width);
      rest.left += strip.width;
      rest.width -= strip.width;
      break;
    case ui::Align::Right:
      strip.width = std::min(c.Width(), rest.width);
      strip.left = rest.Right() - strip.width;
      rest.width -= strip.width;
      break;
    case ui::Align::Client:
    case ui::Align::None:
      break;
  }
  return strip;
}

}  // namespace

ui::Rect PlaceInParent(const ui::Control& control, const ui::Rect& area) {
  if (control.GetAlign() == ui::Align::None || !control.Parent()) {
    const ui::Rect& b = control.Bounds();
    return ui::Rect{area.left + b.left, area.top + b.top, b.width, b.height};
  }
  static const ui::Align kOrder[] = {ui::Align::Top, ui::Align::Bottom, ui::Align::Left,
                                     ui::Align::Right, ui::Align::Client};
  ui::Rect rest = area;
  for (ui::Align align : kOrder) {
    for (const ui::Control* sibling : control.Parent()->Children()) {
      if (sibling->GetAlign() != align || (!sibling->Visible() && sibling != &control)) continue;
      ui::Rect strip = TakeStrip(*sibling, rest);
      if (sibling == &control) return strip;
    }
  }
  return control.Bounds();
}

}  // namespace vc::win

#include "core/ui/alignment.h"

#include <algorithm>

#include "core/ui/control.h"

namespace vc::ui {

namespace {

// Cuts the strip of one aligned control off the remaining area.
Rect TakeStrip(const Control& c, Rect& rest) {
  Rect strip = rest;
  switch (c.GetAlign()) {
    case Align::Top:
      strip.height = c.Height();
      rest.top += strip.height;
      rest.height -= strip.height;
      break;
    case Align::Bottom:
      strip.height = c.Height();
      strip.top = rest.Bottom() - strip.height;
      rest.height -= strip.height;
      break;
    case Align::Left:
      strip.width = c.Width();
      rest.left += strip.width;
      rest.width -= strip.width;
      break;
    case Align::Right:
      strip.width = c.Width();
      strip.left = rest.Right() - strip.width;
      rest.width -= strip.width;
      break;
    case Align::Client:
    case Align::None:
      break;
  }
  strip.width = std::max(strip.width, 0);
  strip.height = std::max(strip.height, 0);
  return strip;
}

}  // namespace

void AlignChildren(Control& parent) {
  static const Align kOrder[] = {Align::Top, Align::Bottom, Align::Left, Align::Right,
                                 Align::Client};
  Rect rest = parent.ClientArea();
  // Placing a child may change the list (never here, but a copy costs
  // little and keeps the walk safe).
  const std::vector<Control*> children = parent.Children();
  for (Align align : kOrder) {
    for (Control* child : children) {
      if (child->GetAlign() != align || !child->Visible()) continue;
      child->SetBounds(TakeStrip(*child, rest));
    }
  }
}

}  // namespace vc::ui

#include "core/ui/splitter.h"

#include <algorithm>

#include "core/ui/form.h"

namespace vc::ui {

Splitter::Splitter(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TSplitter");
  SetBounds(0, 0, 5, 5);
}

Control* Splitter::Neighbour() const {
  if (!Parent() || (GetAlign() != Align::Top && GetAlign() != Align::Bottom)) return nullptr;
  Control* before = nullptr;
  for (Control* sibling : Parent()->Children()) {
    if (sibling == this) return before;
    if (sibling->GetAlign() == GetAlign() && sibling->Visible()) before = sibling;
  }
  return nullptr;
}

int Splitter::NeighbourMaxHeight(const Control& neighbour) const {
  // The neighbour may take what the client-aligned control has beyond its
  // least height.
  for (const Control* sibling : Parent()->Children())
    if (sibling->GetAlign() == Align::Client && sibling->Visible())
      return neighbour.Height() + sibling->Height() - MinSize;
  return neighbour.Height();
}

int Splitter::DragBy(int delta) {
  Control* neighbour = Neighbour();
  if (!neighbour || delta == 0) return 0;
  const int sign = GetAlign() == Align::Top ? 1 : -1;
  const int old = neighbour->Height();
  const int wanted = old + sign * delta;
  const int height = std::clamp(wanted, MinSize, std::max(NeighbourMaxHeight(*neighbour), MinSize));
  if (height == old) return 0;
  neighbour->SetHeight(height);
  if (OnMoved) RunControlHandler(*this, [this] { OnMoved(*this); });
  return sign * (height - old);
}

SplitterX::SplitterX(Component* owner, std::string name) : Splitter(owner, std::move(name), "TSplitterX") {
  SetColor(kSplitterXColor);
}

SplitterXPicture SplitterXLook(int width, int height) {
  SplitterXPicture look;
  const bool across = width >= height;  // a splitter between rows
  const int length = across ? width : height;
  const int grip = 2 * std::min(50, length / 5);
  const int start = (length - grip) / 2;
  if (across) {
    look.lightLine = {0, 0, width, 1};
    look.grip = {start, 0, grip, height};
  } else {
    look.lightLine = {0, 0, 1, height};
    look.grip = {0, start, width, grip};
  }
  return look;
}

}  // namespace vc::ui

/*
 * Resizes the control next to a top- or bottom-aligned splitter. Neighbour finds that control
 * among the parent's children, DragBy clamps its new height between MinSize and what the
 * client-aligned sibling can spare, and KeyDown turns keys into DragBy calls. SplitterXLook
 * computes where TSplitterX's light line and grip go.
 */
#include "core/ui/splitter.h"

#include <algorithm>
#include <climits>

#include "core/base/virtual_keys.h"
#include "core/ui/form.h"

namespace vc::ui {

Splitter::Splitter(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TSplitter");
  SetBounds(0, 0, 5, 5);
  SetTabStop(true);
}

Control* Splitter::Neighbour() const {
  if (!Parent() || (GetAlign() != Align::Top && GetAlign() != Align::Bottom)) return nullptr;
  Control* before = nullptr;
  for (Control* sibling : Parent()->Children()) {
    if (sibling == this) return before;
    // The last visible sibling with the same alignment before this one wins, and siblings after it
    // are never looked at.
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
  // The upper bound is raised to MinSize so that clamp never gets a high below its low. For a
  // bottom splitter, a neighbour 100 high and a delta of 20 give wanted 80 and a return of 20.
  const int height = std::clamp(wanted, MinSize, std::max(NeighbourMaxHeight(*neighbour), MinSize));
  if (height == old) return 0;
  neighbour->SetHeight(height);
  if (OnMoved) RunControlHandler(*this, [this] { OnMoved(*this); });
  return sign * (height - old);
}

bool Splitter::KeyDown(int key, ShiftState shift) {
  if (shift.ctrl || shift.alt) return false;
  // Home and End ask for more than any form has: the limits stop the move.
  constexpr int kFarthest = INT_MAX / 4;
  int delta = 0;
  switch (key) {
    case vk::Up: delta = -KeyStep; break;
    case vk::Down: delta = KeyStep; break;
    case vk::Home: delta = -kFarthest; break;
    case vk::End: delta = kFarthest; break;
    default: return false;
  }
  if (!Neighbour()) return false;
  DragBy(delta);
  // Used up even at a limit: the key must not scroll or move anything else.
  return true;
}

SplitterX::SplitterX(Component* owner, std::string name) : Splitter(owner, std::move(name), "TSplitterX") {
  SetColor(kSplitterXColor);
}

SplitterXPicture SplitterXLook(int width, int height) {
  SplitterXPicture look;
  const bool across = width >= height;  // a splitter between rows
  const int length = across ? width : height;
  // A splitter 400 wide between rows gets a grip of 2 × min(50, 80) = 100, starting at 150.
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

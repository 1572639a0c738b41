#pragma once
// A splitter between aligned controls. Dragged, it gives its neighbour (the
// control of its own alignment placed just before it: above a top-aligned
// splitter, below a bottom-aligned one) a new height, so that the
// neighbour and the client-aligned control both keep at least MinSize.
// The controls must lie where their alignment puts them (the room is taken
// from the client-aligned control's height); OnMoved lets the parent place
// them again.
// TSplitterX paints itself with a light line along its edge and a grip
// across its middle (SplitterXLook).
#include <functional>
#include <string>

#include "core/ui/control.h"

namespace vc::ui {

// The system's cursor for splitting rows (the framework's number).
constexpr int crVSplit = -16;

class Splitter : public Control {
 public:
  Splitter(Component* owner, std::string name, std::string className = "TSplitter");

  int MinSize = 30;
  int Cursor = crVSplit;
  // The neighbour follows the mouse while dragging (not only at the end).
  bool ResizeUpdate = true;

  // Not owned; nullptr when the splitter has none.
  Control* Neighbour() const;
  // A drag by delta pixels (downwards positive): the neighbour's new
  // height, kept within the bounds above, is applied; returns the delta
  // the splitter really moved.
  int DragBy(int delta);
  // After a drag moved the splitter.
  std::function<void(Splitter& sender)> OnMoved;

  // The keyboard, as the system's split containers take it: the splitter
  // is a tab stop (between the panes it divides, PlaceSplittersBesidePanes)
  // and Up or Down move it by KeyStep pixels, Home and End as far as it
  // goes, each as a drag by that much does (same limits, same OnMoved).
  int KeyStep = 10;
  bool CanFocus() const override { return Neighbour() != nullptr; }
  bool KeyDown(int key, ShiftState shift) override;
  // What the panes it divides are called, for a screen reader (see
  // SplitterAccessible); empty when the form names none.
  std::string PaneBefore, PaneAfter;

 private:
  int NeighbourMaxHeight(const Control& neighbour) const;
};

// The grip's colour of TSplitterX (a grey).
constexpr TColor kSplitterGripColor = 0x808080;
// The light line along the edge (RGB 248, 248, 248).
constexpr TColor kSplitterLightColor = 0xF8F8F8;
// The colour the preview's splitters are created with.
constexpr TColor kSplitterXColor = 0xBCF5FE;

class SplitterX : public Splitter {
 public:
  SplitterX(Component* owner, std::string name);
  TColor GripColor = kSplitterGripColor;
};

// What TSplitterX paints over the normal splitter, in its client
// coordinates: a one-pixel light line along its top (left) edge and the
// grip, centred on its length, twice the smaller of 50 and a fifth of the
// length long, across the whole thickness.
struct SplitterXPicture {
  Rect lightLine;
  Rect grip;
};
SplitterXPicture SplitterXLook(int width, int height);

}  // namespace vc::ui

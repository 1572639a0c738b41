#pragma once
// Tab and Shift+Tab among a form's tab stops, as the system's dialogs walk
// them: a control with stops of its own inside (a label's links) is walked
// through before the focus moves on, and a splitter stands in the order
// between the two panes it divides.
#include <vector>

#include "core/ui/control.h"

namespace vc::ui {

// One Tab (forward) or Shift+Tab from current through order (the tab
// stops as the window shows them, see NextInTabOrder): a label on a link
// that has a next one in that direction keeps the focus and moves to that
// link; otherwise the focus goes to the next stop, and a label it reaches
// starts at its first link (its last for Shift+Tab). Returns the control
// that has the focus then (current when it stayed), nullptr for an empty
// order.
Control* WalkTab(const std::vector<Control*>& order, Control* current, bool forward);

// Moves each splitter of order next to its neighbour (the pane it sizes),
// on the side where the splitter lies: after a pane above it, before a
// pane below it. The controls of a form are listed in the order they are
// stacked, which puts a bottom splitter after the pane below it.
void PlaceSplittersBesidePanes(std::vector<Control*>& order);

}  // namespace vc::ui

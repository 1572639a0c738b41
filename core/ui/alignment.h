#pragma once
// Aligned children, placed as the GUI library places them: in the parent's
// client area (Control::ClientArea), first the top-aligned ones from the
// top down, then the bottom-aligned ones from the bottom up, the left- and
// right-aligned ones in what is left, and the client-aligned ones fill the
// rest. Among children of one alignment the order of the parent's children
// decides (Control::SendToBack puts one first). Each keeps its own height
// (or width): a strip is never cut to the room left, so the controls at the
// bottom stay in place when a tall one at the top reaches under them.
// Hidden children take no room; children without alignment stay as they are.

namespace vc::ui {

class Control;

void AlignChildren(Control& parent);

}  // namespace vc::ui

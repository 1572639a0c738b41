#pragma once
// Where a control's window goes inside its parent's client area: at its
// bounds, or, when it is aligned, in the strip that the alignment gives it
// after the siblings aligned before it (top, bottom, left, right, then the
// rest for the client-aligned one), as the GUI library lays out forms.
#include "core/ui/control.h"

namespace vc::win {

// area: the parent's client area (or a page control's display area).
ui::Rect PlaceInParent(const ui::Control& control, const ui::Rect& area);

}  // namespace vc::win

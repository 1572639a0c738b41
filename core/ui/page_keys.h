#pragma once
// The keys that turn the pages of a tabbed window, as on every tabbed
// window of the system: Ctrl+Tab and Ctrl+Page Down go to the next page,
// Ctrl+Shift+Tab and Ctrl+Page Up to the previous one, round the ends.
// They act on the first page control showing in the window, and only for
// a key nothing else in the window used (the order-line grid takes
// Ctrl+Page Up and Ctrl+Page Down itself).
#include "core/ui/control.h"
#include "core/ui/page_control.h"

namespace vc::ui {

class Form;

// True when the key turned a page. A focused control left behind on the
// page that went out of sight loses the focus to the window.
bool TurnPageByKey(Form& form, int key, ShiftState shift);

}  // namespace vc::ui

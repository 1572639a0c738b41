#pragma once
// The decisions about keyboard input and the end of a modal loop that both
// window systems and the forms share, as pure functions.
#include <functional>
#include <string>
#include <vector>

namespace vc::ui {

class Control;

// The position the focus moves to in a tab order of `count` controls, from
// position `current` (-1 when the focus is on none of them): forward the
// next, backwards the one before, wrapping round at both ends; from outside
// the order forward the first and backwards the last. -1 for an empty order.
int NextFocusIndex(int count, int current, bool forward);
// The control of a tab order that the focus moves to from `current` (by
// NextFocusIndex); nullptr for an empty order.
Control* NextInTabOrder(const std::vector<Control*>& order, const Control* current, bool forward);

// The character a caption marks with '&' as its shortcut ("&Übernehmen"
// gives 'Ü'); "&&" stands for a plain '&'. 0 when the caption marks none.
char CaptionShortcut(const std::string& caption);

// Whether a modal loop ends now: only once the form has a modal result
// (not mrNone), and only when its close query, asked then and only then,
// allows it. A refused result is cleared to mrNone, so that the loop waits
// for the next one.
bool ModalDone(int& modalResult, const std::function<bool()>& closeQuery);

}  // namespace vc::ui

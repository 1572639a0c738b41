#pragma once
// Keys of a form's window before the normal dispatch, as the GUI library
// treats them: Tab and Shift+Tab move the focus among the tab-stop
// controls; Alt with a letter clicks the flat button whose caption marks
// that letter with '&'; every other key goes through Form::DispatchKey (the
// form's key preview, then the focused control) and then, unless one of
// them used it up, on to the window.
#include "shell/win32/win32_api.h"

#include <vector>

#include "core/ui/form.h"

namespace vc::win {

class Win32WindowSystem;
class FormWindow;

// The controls that Tab visits, in order: shown, enabled, tab stops that
// can take the focus and have a window; a splitter between its panes.
std::vector<ui::Control*> TabOrder(Win32WindowSystem& system, ui::Form& form);
// Brings the model's active control and the keyboard focus together: a
// change the form made since the last look moves the focus, otherwise the
// focus (the user's doing) becomes the active control.
void MatchFocus(Win32WindowSystem& system, FormWindow& window);
// True when the message was used up and must not be dispatched.
bool PreTranslateFormKey(Win32WindowSystem& system, const MSG& message);

}  // namespace vc::win

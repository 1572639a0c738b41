#pragma once
// The clipboard's text, as the program's own code page gives it.
#include "shell/win32/win32_api.h"

#include <string>

namespace vc::win {

// The clipboard's CF_TEXT (the system makes it from Unicode text as well),
// up to its first NUL; "" when there is none or the clipboard is held by
// another window. owner: the window that opens the clipboard.
std::string ClipboardText(HWND owner);

}  // namespace vc::win

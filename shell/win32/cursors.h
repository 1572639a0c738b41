#pragma once
// Screen cursors by the framework's numbers: the system's standard cursors
// and the module's own ones, registered once when the library is loaded and
// each made when it is first shown.
#include "shell/win32/win32_api.h"

namespace vc::win {

// Registers the module's cursors from its resources: 17779, 17780 and 17782
// from the cursor resources "X_HAND", "X_MAGNIFY" and "X_MOVE"; 17787,
// 17786 and 17788 from the animated cursors "CRCURSOR_PRINT",
// "CRCURSOR_WAIT" and "CRCURSOR_PDF" (type "RT_ANICURSOR", or RCDATA). Each
// is loaded when it is first asked for; the animated ones are read from
// memory, no file is written. A cursor that cannot be loaded stays
// unregistered. Safe to call in DllMain (it only remembers the module).
// Calling it again replaces the earlier ones.
void RegisterModuleCursors(HMODULE module);
// Destroys the registered cursors (library unload).
void ReleaseModuleCursors();
// The registered cursor of that number, loaded now if it was not yet;
// nullptr when there is none.
HCURSOR RegisteredCursor(int number);
// The cursor to show for a framework number: a registered one, else the
// matching system cursor, else the arrow (also for crDefault).
HCURSOR CursorForNumber(int number);

}  // namespace vc::win

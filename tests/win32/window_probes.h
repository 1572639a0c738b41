#pragma once
// What a driver thread reads of the windows of the test thread: where the
// keyboard is and what a window draws.
#include "shell/win32/win32_api.h"

#include <vector>

namespace vc::test {

// The window that has the keyboard in the thread that owns the windows;
// nullptr when none has it.
HWND FocusIn(DWORD thread);
// The window's client area as its own paint draws it now (WM_PRINTCLIENT
// into a memory canvas), row by row, each pixel 0x00RRGGBB.
std::vector<unsigned> PixelsOf(HWND window);
// How many pixels differ between two pictures of one window.
std::size_t PixelsChanged(const std::vector<unsigned>& before, const std::vector<unsigned>& after);

}  // namespace vc::test

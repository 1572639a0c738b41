#pragma once
// Drags files onto a window as the shell does: a real OLE drag from the
// calling thread (never the window's own thread, which must keep handling
// its messages), dropped in the middle of the window once the window takes
// drops.
#include "shell/win32/win32_api.h"
#include <ole2.h>

#include <string>
#include <vector>

namespace vc::test {

// The result of DoDragDrop (DRAGDROP_S_DROP when the drop happened).
HRESULT DragFilesOnto(HWND window, const std::vector<std::string>& files);
// The same with any data object; effect receives the drop's last effect.
HRESULT DragDataOnto(HWND window, IDataObject& data, DWORD* effect = nullptr);

}  // namespace vc::test

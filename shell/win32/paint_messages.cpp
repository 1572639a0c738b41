#include "shell/win32/paint_messages.h"

#include "shell/win32/win32_api.h"

#include <vector>

namespace vc::win {

namespace {

// A window that never validates its area would get WM_PAINT for ever.
constexpr int kMostPaintsPerWindow = 16;

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> topLevel;
  ::EnumThreadWindows(::GetCurrentThreadId(), AddWindow, reinterpret_cast<LPARAM>(&topLevel));
  std::vector<HWND> all;
  for (HWND window : topLevel) {
    all.push_back(window);
    ::EnumChildWindows(window, AddWindow, reinterpret_cast<LPARAM>(&all));
  }
  return all;
}

}  // namespace

void ProcessPaintMessages() {
  for (HWND window : ThreadWindows()) {
    MSG message;
    for (int i = 0; i < kMostPaintsPerWindow &&
                    ::PeekMessageA(&message, window, WM_PAINT, WM_PAINT, PM_REMOVE);
         ++i) {
      if (message.message == WM_QUIT) {
        ::PostQuitMessage(int(message.wParam));
        return;
      }
      ::DispatchMessageA(&message);
    }
  }
}

}  // namespace vc::win

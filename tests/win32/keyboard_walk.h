#pragma once
// A form walked by the keyboard on the test's own thread: shown as a modal
// loop shows it, without the loop, and each key handed on as the loop
// hands it on (the window system's key handling first: key preview, Tab,
// shortcuts; then the focused window). Nothing waits on a second thread,
// so each step can be checked right after its key.
#include "shell/win32/win32_window_system.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/win32/module_files.h"

namespace vc::test {

class KeyboardWalk : public ::testing::Test {
 protected:
  void Show(ui::Form& form) {
    window = windows.HandleOf(form);
    form.SetVisible(true);
    ::SetForegroundWindow(window);
    ::SetFocus(window);
    windows.ProcessMessages();
  }

  // A key pressed on the focused window (the form when none), with Ctrl,
  // Shift or Alt held or not. With Alt (and F10) it comes as the system
  // sends it: a system key, with the Alt bit set when Alt is held.
  void Press(int key, bool ctrl = false, bool shift = false, bool alt = false) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_MENU] = alt ? 0x80 : 0;
    ::SetKeyboardState(state);
    const LPARAM altBit = alt ? LPARAM(1) << 29 : 0;
    HWND target = ::GetFocus() ? ::GetFocus() : window;
    MSG message{};
    message.hwnd = target;
    const bool system = alt || key == VK_F10;
    message.message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
    message.wParam = WPARAM(key);
    message.lParam = 1 | altBit;
    windows.HandleQueuedMessage(message);
    message.hwnd = ::GetFocus() ? ::GetFocus() : target;
    message.message = system ? WM_SYSKEYUP : WM_KEYUP;
    message.lParam = LPARAM(0xC0000001) | altBit;
    windows.HandleQueuedMessage(message);
    windows.ProcessMessages();
    state[VK_CONTROL] = state[VK_SHIFT] = state[VK_MENU] = 0;
    ::SetKeyboardState(state);
  }

  // Characters typed into the focused window.
  void Type(const std::string& text) {
    for (char c : text)
      ::PostMessageA(::GetFocus(), WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
    windows.ProcessMessages();
  }

  test::ModuleResources resources;
  win::Win32WindowSystem windows{resources.Get()};
  ui::ScopedWindowSystem current{windows};
  HWND window = nullptr;  // the form shown last
};

}  // namespace vc::test

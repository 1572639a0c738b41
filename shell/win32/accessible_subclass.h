#pragma once
// A system control (an edit, a list, a rich edit) whose answers to a screen
// reader come from the model: the system's own answer names the control by
// its whole text or gives its rows no names, so the control is subclassed
// and WM_GETOBJECT (and the actions a reader posted) go to the model's
// answer first.
#include "shell/win32/win32_api.h"

#include <commctrl.h>  // after <windows.h>

#include <functional>
#include <utility>

#include "shell/win32/accessible_object.h"

namespace vc::win {

class AccessibleSubclass {
 public:
  // accessibility: not owned, outlives this object. afterMessage, when
  // given, sees each message once the control has handled it.
  explicit AccessibleSubclass(ControlAccessibility& accessibility,
                              std::function<void(UINT message)> afterMessage = {})
      : accessibility_(accessibility), afterMessage_(std::move(afterMessage)) {}
  ~AccessibleSubclass() { Detach(); }
  AccessibleSubclass(const AccessibleSubclass&) = delete;
  AccessibleSubclass& operator=(const AccessibleSubclass&) = delete;

  // Subclasses the window once; a later call does nothing. The subclass
  // goes with the window, or with this object, whichever goes first.
  void Attach(HWND window) {
    if (window_ || !window) return;
    if (::SetWindowSubclass(window, &Proc, 0, reinterpret_cast<DWORD_PTR>(this))) window_ = window;
  }

 private:
  void Detach() {
    if (window_) ::RemoveWindowSubclass(window_, &Proc, 0);
    window_ = nullptr;
  }

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR /*id*/, DWORD_PTR data) {
    auto* self = reinterpret_cast<AccessibleSubclass*>(data);
    if (message == WM_NCDESTROY) {
      self->Detach();
      return ::DefSubclassProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    bool handled = false;
    try {
      handled = self->accessibility_.HandleMessage(message, wParam, lParam, result);
    } catch (...) {
      // No exception may leave a window procedure: the control answers.
    }
    if (handled) return result;
    result = ::DefSubclassProc(window, message, wParam, lParam);
    if (self->afterMessage_) self->afterMessage_(message);
    return result;
  }

  ControlAccessibility& accessibility_;  // not owned
  std::function<void(UINT)> afterMessage_;
  HWND window_ = nullptr;  // the subclassed control; not owned
};

}  // namespace vc::win

// The modal loop: the form's window is shown while the thread's other
// windows are disabled, as for a modal dialog, and messages run until the
// form has a modal result that its close query accepts.
#include <vector>

#include "core/base/error.h"
#include "core/base/phase_marks.h"
#include "core/base/scope_exit.h"
#include "core/ui/form.h"
#include "shell/win32/form_keys.h"
#include "shell/win32/form_window.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

// Disables the thread's visible, enabled top-level windows but one, and
// enables them again when it ends (or earlier, with Restore).
class OtherWindowsDisabled {
 public:
  explicit OtherWindowsDisabled(HWND keep) : keep_(keep) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(this));
    for (HWND window : disabled_) ::EnableWindow(window, FALSE);
  }
  ~OtherWindowsDisabled() { Restore(); }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

  void Restore() {
    for (HWND window : disabled_)
      if (::IsWindow(window)) ::EnableWindow(window, TRUE);
    disabled_.clear();
  }

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM self) {
    auto* me = reinterpret_cast<OtherWindowsDisabled*>(self);
    if (window != me->keep_ && ::IsWindowVisible(window) && ::IsWindowEnabled(window))
      me->disabled_.push_back(window);
    return TRUE;
  }

  HWND keep_;                   // not owned
  std::vector<HWND> disabled_;  // not owned
};

}  // namespace

int Win32WindowSystem::ShowModal(ui::Form& form) {
  if (!WindowOf(form)) FormCreated(form);
  auto* window = dynamic_cast<FormWindow*>(WindowOf(form));
  if (!window || !window->Handle()) throw Error("Error creating window");
  HWND handle = window->Handle();
  HWND previousActive = ::GetActiveWindow();

  OtherWindowsDisabled others(handle);
  modalStack_.push_back(&form);
  auto endModal = ScopeExit([this, &form, &others, previousActive] {
    // The others first, so that the system can give the activation back
    // when the window disappears.
    others.Restore();
    modalStack_.pop_back();
    try {
      if (auto* w = dynamic_cast<FormWindow*>(WindowOf(form))) w->HoldShow(false);
      form.SetVisible(false);
    } catch (...) {
    }
    if (previousActive && ::IsWindow(previousActive)) ::SetActiveWindow(previousActive);
  });

  // FormShow runs before the window appears, as in the GUI library.
  window->HoldShow(true);
  form.SetVisible(true);
  form.RunHandler([&] { form.DoShow(); });
  window->HoldShow(false);
  window->ShowNow();
  MarkPhaseEnd("show");

  bool idle = false;
  for (;;) {
    if (form.ModalDone()) break;
    if (!::IsWindow(handle)) {
      form.SetModalResult(ui::mrCancel);
      break;
    }
    MSG message{};
    // The window has painted all it shows once the queue first runs dry.
    if (!idle && !::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      idle = true;
      MarkPhaseEnd("first paint");
      RegisterPendingDrops();
    }
    const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      // WM_QUIT belongs to the host's own loop: hand it on.
      if (got == 0) ::PostQuitMessage(int(message.wParam));
      form.SetModalResult(ui::mrCancel);
      break;
    }
    HandleQueuedMessage(message);
  }
  return form.GetModalResult();
}

void Win32WindowSystem::HandleQueuedMessage(MSG& message) {
  bool usedUp = false;
  try {
    usedUp = PreTranslateFormKey(*this, message);
  } catch (...) {
    // A key handler's failure ends here; the window goes on.
  }
  if (usedUp) return;
  ::TranslateMessage(&message);
  ::DispatchMessageA(&message);
}

void Win32WindowSystem::ProcessMessages() {
  MSG message{};
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(int(message.wParam));
      return;
    }
    HandleQueuedMessage(message);
  }
}

bool Win32WindowSystem::BringToFront(ui::Form& form) {
  HWND window = HandleOf(form);
  // A form about to show comes to the front as it appears; a form going
  // away stays where it is.
  if (!window || !form.Visible() || !::IsWindowVisible(window)) return false;
  // The system lets only the foreground thread choose the foreground
  // window: this thread joins its input for the moment of the call.
  const DWORD self = ::GetCurrentThreadId();
  const DWORD front = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
  const bool joined = front && front != self && ::AttachThreadInput(self, front, TRUE);
  const bool done = ::SetForegroundWindow(window) != FALSE;
  ::BringWindowToTop(window);
  if (joined) ::AttachThreadInput(self, front, FALSE);
  return done;
}

}  // namespace vc::win

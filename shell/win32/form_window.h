#pragma once
// The window of a form: a top-level window of the module's form class with
// a frame around the model's client size, the form's caption, colour and
// icon. It hands WM_CLOSE and every message number from WM_USER up to the
// form's HandleMessage.
#include "core/ui/form.h"
#include "shell/win32/control_window.h"
#include "shell/win32/unique_any.h"

namespace vc::win {

class FormWindow : public ControlWindow {
 public:
  FormWindow(Win32WindowSystem& system, ui::Form& form);
  ~FormWindow() override;

  ui::Form& Form() const { return *form_; }
  // The window's outer rectangle for the model's bounds: the model gives
  // the client size; a centred form sits in the middle of the primary
  // monitor, any other at the model's left and top.
  RECT OuterRect() const;
  RECT WindowRectFor(const RECT&) const override { return OuterRect(); }
  // While FormShow runs the window stays hidden: it appears afterwards,
  // placed for the size FormShow left.
  void HoldShow(bool hold) { holdShow_ = hold; }
  // Places, shows and activates the window and gives the focus to the
  // form's active control.
  void ShowNow();
  // Keyboard focus: the window of the model's active control.
  void FocusActiveControl();
  // The model's active control when the window system last looked; lets
  // the window system tell a change made by the form from one made by the
  // user.
  ui::Control* seenActiveControl = nullptr;  // not owned

 protected:
  const char* WindowClass() const override { return kFormClass; }
  DWORD Style() const override;
  DWORD ExStyle() const override;
  void SyncContent() override;
  void ApplyVisibility(bool show) override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  bool HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam);

  ui::Form* form_;  // not owned
  bool holdShow_ = false;
  bool placedOnce_ = false;
  int appliedLeft_ = 0;
  int appliedTop_ = 0;
};

}  // namespace vc::win

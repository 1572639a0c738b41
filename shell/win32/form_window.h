#pragma once
// The window of a form: a top-level window of the module's form class with
// a frame around the model's client size, the form's caption, colour and
// icon (a form without a caption icon takes the dialog class, which has
// none). The form's border width lies between the frame and the client
// area, in the form's colour. It hands WM_CLOSE and every message number
// from WM_USER up to the form's HandleMessage.
#include "core/ui/form.h"
#include "shell/win32/control_window.h"
#include "shell/win32/unique_any.h"

namespace vc::win {

// The window styles of a form, and what its frame (border width included)
// adds to the client size.
DWORD FormStyle(const ui::Form& form);
DWORD FormExStyle(const ui::Form& form);
ui::Extent FormFrameExtent(const ui::Form& form);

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
  const char* WindowClass() const override;
  DWORD Style() const override;
  DWORD ExStyle() const override;
  void SyncContent() override;
  void ApplyVisibility(bool show) override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // The user's new client size becomes the model's.
  void FollowUserSize(int width, int height);

 private:
  bool HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleBorderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void PaintBorder(int border);

  ui::Form* form_;  // not owned
  bool holdShow_ = false;
  bool placedOnce_ = false;
  // The user drags the frame, or the window is maximized: its size is then
  // the user's, and the model follows it.
  bool userSizing_ = false;
  bool maximized_ = false;
  int appliedBorderWidth_ = 0;
  int appliedLeft_ = 0;
  int appliedTop_ = 0;
};

}  // namespace vc::win

#include "shell/win32/form_window.h"

#include "shell/win32/form_keys.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

FormWindow::FormWindow(Win32WindowSystem& system, ui::Form& form)
    : ControlWindow(system, form), form_(&form), appliedLeft_(form.Left()), appliedTop_(form.Top()) {}

FormWindow::~FormWindow() = default;

DWORD FormWindow::Style() const {
  const DWORD base = WS_POPUP | WS_CLIPCHILDREN;
  switch (form_->GetBorderStyle()) {
    case ui::BorderStyle::None:
      return base;
    case ui::BorderStyle::Dialog:
      return base | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
    case ui::BorderStyle::Single:
      return base | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    case ui::BorderStyle::Sizeable:
      break;
  }
  return base | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

DWORD FormWindow::ExStyle() const {
  DWORD ex = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;
  if (form_->GetBorderStyle() == ui::BorderStyle::Dialog) ex |= WS_EX_DLGMODALFRAME;
  if (form_->FormStyleStayOnTop()) ex |= WS_EX_TOPMOST;
  return ex;
}

RECT FormWindow::OuterRect() const {
  RECT frame{0, 0, form_->ClientWidth(), form_->ClientHeight()};
  ::AdjustWindowRectEx(&frame, Style(), FALSE, ExStyle());
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  int x = form_->Left(), y = form_->Top();
  if (form_->GetPosition() == ui::Position::ScreenCenter) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ::GetMonitorInfoA(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& m = info.rcMonitor;
    x = m.left + (m.right - m.left - width) / 2;
    y = m.top + (m.bottom - m.top - height) / 2;
  }
  return RECT{x, y, x + width, y + height};
}

void FormWindow::SyncContent() {
  RECT have{};
  ::GetWindowRect(Handle(), &have);
  const RECT want = OuterRect();
  int x = have.left, y = have.top;
  // The model's position moves the window only when the model changed it;
  // a centred window otherwise stays where it was put.
  if (form_->GetPosition() == ui::Position::Designed &&
      (form_->Left() != appliedLeft_ || form_->Top() != appliedTop_)) {
    x = form_->Left();
    y = form_->Top();
  }
  appliedLeft_ = form_->Left();
  appliedTop_ = form_->Top();
  const int width = want.right - want.left, height = want.bottom - want.top;
  if (x != have.left || y != have.top || width != have.right - have.left ||
      height != have.bottom - have.top)
    ::SetWindowPos(Handle(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::ApplyVisibility(bool show) {
  if (show && holdShow_) return;
  if (bool(::IsWindowVisible(Handle())) == show) return;
  ::ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
}

void FormWindow::ShowNow() {
  if (!Handle()) return;
  if (form_->GetPosition() == ui::Position::ScreenCenter && !placedOnce_) {
    const RECT r = OuterRect();
    ::SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
  placedOnce_ = true;
  ApplyVisibility(ShouldShow());
  ::SetForegroundWindow(Handle());
  if (!form_->ActiveControl()) {
    const auto order = TabOrder(System(), *form_);
    if (!order.empty()) form_->SetActiveControl(order.front());
  }
  FocusActiveControl();
}

void FormWindow::FocusActiveControl() {
  seenActiveControl = form_->ActiveControl();
  HWND target = seenActiveControl ? System().HandleOf(*seenActiveControl) : nullptr;
  if (target && ::IsWindowVisible(target) && ::IsWindowEnabled(target) && ::GetFocus() != target)
    ::SetFocus(target);
}

bool FormWindow::HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  form_->RunHandler([&] { handled = form_->HandleMessage(message, wParam, lParam); });
  return handled;
}

bool FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_CLOSE) {
    // The form decides; the window is never destroyed by the close box.
    HandleFormMessage(message, wParam, lParam);
    result = 0;
    return true;
  }
  if (message >= WM_USER) {
    if (!HandleFormMessage(message, wParam, lParam)) return false;
    result = 0;
    return true;
  }
  // The form hears of its activation (a message box returns to the front
  // when another window takes it); the window's own handling goes on.
  if (message == WM_ACTIVATE) HandleFormMessage(message, wParam, lParam);
  if ((message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) || message == WM_SETFOCUS) {
    if (form_->ActiveControl() && System().HandleOf(*form_->ActiveControl())) {
      FocusActiveControl();
      result = 0;
      return true;
    }
    return false;
  }
  return ControlWindow::HandleMessage(message, wParam, lParam, result);
}

}  // namespace vc::win

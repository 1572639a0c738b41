#include "shell/win32/form_window.h"

#include <algorithm>

#include "shell/win32/form_keys.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

FormWindow::FormWindow(Win32WindowSystem& system, ui::Form& form)
    : ControlWindow(system, form), form_(&form), appliedLeft_(form.Left()), appliedTop_(form.Top()) {
  appliedBorderWidth_ = form.BorderWidth();  // the window is made with it
}

FormWindow::~FormWindow() = default;

DWORD FormStyle(const ui::Form& form) {
  const DWORD base = WS_POPUP | WS_CLIPCHILDREN;
  switch (form.GetBorderStyle()) {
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

DWORD FormExStyle(const ui::Form& form) {
  DWORD ex = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;
  if (form.GetBorderStyle() == ui::BorderStyle::Dialog) ex |= WS_EX_DLGMODALFRAME;
  if (form.FormStyleStayOnTop()) ex |= WS_EX_TOPMOST;
  return ex;
}

ui::Extent FormFrameExtent(const ui::Form& form) {
  RECT frame{0, 0, 0, 0};
  ::AdjustWindowRectEx(&frame, FormStyle(form), FALSE, FormExStyle(form));
  const int border = 2 * std::max(0, form.BorderWidth());
  return ui::Extent{frame.right - frame.left + border, frame.bottom - frame.top + border};
}

ui::Extent Win32WindowSystem::FrameExtent(const ui::Form& form) { return FormFrameExtent(form); }

int Win32WindowSystem::VerticalScrollBarWidth() { return ::GetSystemMetrics(SM_CXVSCROLL); }

DWORD FormWindow::Style() const { return FormStyle(*form_); }

DWORD FormWindow::ExStyle() const { return FormExStyle(*form_); }

const char* FormWindow::WindowClass() const {
  return form_->CaptionIcon() ? kFormClass : kDialogClass;
}

RECT FormWindow::OuterRect() const {
  const ui::Extent frame = FormFrameExtent(*form_);
  const int width = form_->ClientWidth() + frame.width;
  const int height = form_->ClientHeight() + frame.height;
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
  if (form_->BorderWidth() != appliedBorderWidth_) {
    appliedBorderWidth_ = form_->BorderWidth();
    ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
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
  // Without a control to focus, a focused window that went out of sight
  // (on a page turned away) would keep the keys: the form takes them.
  const HWND focus = ::GetFocus();
  if (!target && focus && ::IsChild(Handle(), focus) && !::IsWindowVisible(focus))
    ::SetFocus(Handle());
}

bool FormWindow::HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  form_->RunHandler([&] { handled = form_->HandleMessage(message, wParam, lParam); });
  return handled;
}

bool FormWindow::HandleBorderMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const int border = std::max(0, form_->BorderWidth());
  if (border == 0) return false;
  switch (message) {
    case WM_NCCALCSIZE: {
      // The border is part of the frame: the client area keeps the model's
      // size, and the children their places in it.
      result = ::DefWindowProcA(Handle(), message, wParam, lParam);
      RECT* client = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                            : reinterpret_cast<RECT*>(lParam);
      ::InflateRect(client, -border, -border);
      return true;
    }
    case WM_NCPAINT:
    case WM_NCACTIVATE:
      // The system draws the frame and the caption; the border between
      // them and the client area is the form's own.
      result = ::DefWindowProcA(Handle(), message, wParam, lParam);
      PaintBorder(border);
      return true;
    default:
      return false;
  }
}

void FormWindow::PaintBorder(int border) {
  RECT window{};
  ::GetWindowRect(Handle(), &window);
  POINT origin{0, 0};
  ::ClientToScreen(Handle(), &origin);
  RECT client{};
  ::GetClientRect(Handle(), &client);
  ::OffsetRect(&client, origin.x - window.left, origin.y - window.top);
  RECT ring = client;
  ::InflateRect(&ring, border, border);
  HDC dc = ::GetWindowDC(Handle());
  if (!dc) return;
  const COLORREF colour = ToColorRef(form_->GetColor());
  FillSolid(dc, RECT{ring.left, ring.top, ring.right, client.top}, colour);
  FillSolid(dc, RECT{ring.left, client.bottom, ring.right, ring.bottom}, colour);
  FillSolid(dc, RECT{ring.left, client.top, client.left, client.bottom}, colour);
  FillSolid(dc, RECT{client.right, client.top, ring.right, client.bottom}, colour);
  ::ReleaseDC(Handle(), dc);
}

void FormWindow::FollowUserSize(int width, int height) {
  if (width == form_->ClientWidth() && height == form_->ClientHeight()) return;
  // Placed again by the model, and its FormResize runs.
  form_->RunHandler([&] { form_->SetBounds(form_->Left(), form_->Top(), width, height); });
}

bool FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (HandleBorderMessage(message, wParam, lParam, result)) return true;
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
  if (message == WM_ENTERSIZEMOVE || message == WM_EXITSIZEMOVE) userSizing_ = message == WM_ENTERSIZEMOVE;
  if (message == WM_SIZE && wParam != SIZE_MINIMIZED) {
    const bool wasMaximized = maximized_;
    maximized_ = wParam == SIZE_MAXIMIZED;
    if (userSizing_ || maximized_ || wasMaximized) FollowUserSize(LOWORD(lParam), HIWORD(lParam));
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

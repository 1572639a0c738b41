#include "shell/win32/control_window.h"

#include <string>

#include "core/platform/floating_point.h"
#include "core/ui/form.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

const char kFormClass[] = "VcardModuleForm";
const char kDialogClass[] = "VcardModuleDialog";
const char kContainerClass[] = "VcardModulePanel";
const char kHtmlLabelClass[] = "VcardModuleHtmlLabel";
const char kImageClass[] = "VcardModuleImage";
const char kGridClass[] = "VcardModuleGrid";

HMODULE ThisModule() {
  HMODULE module = nullptr;
  ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

std::string WindowTextOf(HWND window) {
  std::string text(std::size_t(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(::GetWindowTextA(window, &text[0], int(text.size()))));
  return text;
}

namespace {

int g_classUsers = 0;
// The forms' icons, owned from the first registration to the last. They
// belong to the class: set on every window (WM_SETICON), under Wine each
// window's icon cost the process about 10 KB that it never got back.
HICON g_formIcon = nullptr;
HICON g_formIconSmall = nullptr;

HICON LoadFormIcon(HMODULE resources, int widthMetric, int heightMetric) {
  return static_cast<HICON>(::LoadImageA(resources, "APP_ICON", IMAGE_ICON,
                                         ::GetSystemMetrics(widthMetric),
                                         ::GetSystemMetrics(heightMetric), 0));
}

const char* const kOwnClasses[] = {kFormClass,       kDialogClass, kContainerClass,
                                   kHtmlLabelClass, kImageClass,  kGridClass};

}  // namespace

void RegisterOwnWindowClasses(HMODULE resources) {
  if (g_classUsers++ > 0) return;
  g_formIcon = LoadFormIcon(resources, SM_CXICON, SM_CYICON);
  g_formIconSmall = LoadFormIcon(resources, SM_CXSMICON, SM_CYSMICON);
  for (const char* name : kOwnClasses) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    const bool form = name == kFormClass || name == kDialogClass;
    wc.style = CS_DBLCLKS | (form ? 0u : UINT(CS_HREDRAW | CS_VREDRAW));
    wc.lpfnWndProc = &ControlWindow::OwnWindowProc;
    wc.hInstance = ThisModule();
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    if (name == kFormClass) {
      wc.hIcon = g_formIcon;
      wc.hIconSm = g_formIconSmall;
    }
    // A class left behind by an earlier copy of the library would point
    // into code that is gone: it is replaced.
    if (!::RegisterClassExA(&wc) && ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
      ::UnregisterClassA(name, wc.hInstance);
      ::RegisterClassExA(&wc);
    }
  }
}

void UnregisterOwnWindowClasses() {
  if (g_classUsers == 0 || --g_classUsers > 0) return;
  for (const char* name : kOwnClasses) ::UnregisterClassA(name, ThisModule());
  for (HICON* icon : {&g_formIcon, &g_formIconSmall}) {
    if (*icon) ::DestroyIcon(*icon);
    *icon = nullptr;
  }
}

namespace {
bool g_classesHeld = false;
}  // namespace

void HoldOwnWindowClasses(HMODULE resources) {
  if (g_classesHeld) return;
  RegisterOwnWindowClasses(resources);
  g_classesHeld = true;
}

void ReleaseHeldOwnWindowClasses() {
  if (!g_classesHeld) return;
  g_classesHeld = false;
  UnregisterOwnWindowClasses();
}

ControlWindow::ControlWindow(Win32WindowSystem& system, ui::Control& control)
    : system_(&system), control_(&control) {}

ControlWindow::~ControlWindow() {
  if (handle_ && ::IsWindow(handle_)) {
    // Own classes must not call back into this object while it goes.
    if (::GetWindowLongPtrA(handle_, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this))
      ::SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  }
}

DWORD ControlWindow::Style() const { return WS_CHILD | WS_CLIPSIBLINGS; }

void ControlWindow::Create(HWND parent, const RECT& placement) {
  const std::string caption = ShowsCaption() ? WindowText() : std::string();
  placed_ = WindowRectFor(placement);
  handle_ = ::CreateWindowExA(ExStyle(), WindowClass(), caption.c_str(), Style(), placed_.left,
                              placed_.top, placed_.right - placed_.left,
                              placed_.bottom - placed_.top, parent, nullptr, ThisModule(), this);
  if (!handle_) return;
  if (Style() & WS_CHILD) {
    // A new child window comes below its siblings: one drawn on its parent
    // lies where it belongs already, and moving it there anyway would cost
    // a trip to the window server.
    const bool bottom = DrawnOnParent();
    if (!bottom || ::GetWindow(handle_, GW_HWNDNEXT))
      ::SetWindowPos(handle_, bottom ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Sync();
}

void ControlWindow::Sync() {
  if (!handle_) return;
  if (ShowsCaption()) {
    const std::string text = WindowText();
    if (text != WindowTextOf(handle_)) ::SetWindowTextA(handle_, text.c_str());
  }
  HFONT font = Font();
  if (font && reinterpret_cast<HFONT>(::SendMessageA(handle_, WM_GETFONT, 0, 0)) != font)
    ::SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (bool(::IsWindowEnabled(handle_)) != control_->Enabled())
    ::EnableWindow(handle_, control_->Enabled());
  SyncContent();
  ApplyVisibility(ShouldShow());
  ::InvalidateRect(handle_, nullptr, TRUE);
}

void ControlWindow::MoveTo(const RECT& placement) {
  const RECT r = WindowRectFor(placement);
  if (!handle_ || ::EqualRect(&r, &placed_)) return;
  placed_ = r;
  ::SetWindowPos(handle_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool ControlWindow::ShouldShow() const { return control_->Visible(); }

void ControlWindow::ApplyVisibility(bool show) {
  // The window's own flag: a child of a hidden parent is not visible yet
  // but must keep its flag.
  if (bool(::GetWindowLongPtrA(handle_, GWL_STYLE) & WS_VISIBLE) == show) return;
  ::ShowWindow(handle_, show ? SW_SHOWNA : SW_HIDE);
}

HBRUSH ControlWindow::OnControlColor(HDC dc) {
  ::SetTextColor(dc, ToColorRef(control_->GetFont().Color));
  const COLORREF back = ToColorRef(control_->GetColor());
  ::SetBkColor(dc, back);
  return system_->BrushFor(back);
}

void ControlWindow::PaintContent(HDC dc, const RECT& rect) {
  FillSolid(dc, rect, ToColorRef(control_->GetColor()));
}

HFONT ControlWindow::Font() const { return system_->FontFor(control_->GetFont()); }

void ControlWindow::RunUserInput(const std::function<void()>& input) const {
  ui::RunControlHandler(*control_, input);
}

bool ControlWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (ControlAccessibility* accessibility = Accessibility())
    if (accessibility->HandleMessage(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // WM_PAINT covers the whole client area
      return true;
    case WM_PAINT:
      Paint();
      result = 0;
      return true;
    case WM_PRINTCLIENT: {
      RECT rect{};
      ::GetClientRect(handle_, &rect);
      PaintContent(reinterpret_cast<HDC>(wParam), rect);
      result = 0;
      return true;
    }
    case WM_SETCURSOR:
      if (system_->ApplyScreenCursor()) {
        result = TRUE;
        return true;
      }
      return false;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      return system_->RouteNotification(message, wParam, lParam, result);
    default:
      return message >= WM_USER && message < 0xC000 && HandleControlMessage(message, wParam, lParam, result);
  }
}

bool ControlWindow::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // A message the framework posted to the control.
  bool handled = false;
  RunUserInput([&] { handled = control_->HandleMessage(message, wParam, lParam); });
  if (handled) result = 0;
  return handled;
}

void ControlWindow::Paint() {
  PaintScope paint(handle_);
  RECT client{};
  ::GetClientRect(handle_, &client);
  // Painting off screen first: a label never flickers while it is redrawn.
  system_->OffScreen().Paint(paint.Dc(), client,
                             [this](HDC dc, const RECT& rect) { PaintContent(dc, rect); });
}

LRESULT ControlWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleMessage(message, wParam, lParam, result)) return result;
  return ::DefWindowProcA(handle_, message, wParam, lParam);
}

LRESULT CALLBACK ControlWindow::OwnWindowProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  // The boundary between the system and the framework: whatever a handler
  // throws ends here, as a message procedure cannot pass it on. The system
  // may call in from the host's code, under the host's floating-point
  // settings.
  MaskedFloatingPoint floatingPoint;
  try {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      auto* self = static_cast<ControlWindow*>(create->lpCreateParams);
      ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
      if (self) self->handle_ = window;
    }
    auto* self = reinterpret_cast<ControlWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
      ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      if (self) self->Detach();
      return ::DefWindowProcA(window, message, wParam, lParam);
    }
    if (self) return self->WindowProc(message, wParam, lParam);
  } catch (...) {
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace vc::win

// Monitors, the active window, text sizes, the program's title.
#include "shell/win32/win32_api.h"

#include <algorithm>

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

ui::Rect ToRect(const RECT& r) { return ui::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoA(monitor, &info)) {
    auto* monitors = reinterpret_cast<std::vector<std::pair<ui::MonitorInfo, bool>>*>(list);
    monitors->push_back({ui::MonitorInfo{ToRect(info.rcMonitor), ToRect(info.rcWork)},
                         (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  return TRUE;
}

}  // namespace

std::vector<ui::MonitorInfo> Win32WindowSystem::Monitors() {
  std::vector<std::pair<ui::MonitorInfo, bool>> found;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&found));
  // The system's order, except that the primary monitor comes first.
  std::stable_partition(found.begin(), found.end(), [](const auto& m) { return m.second; });
  std::vector<ui::MonitorInfo> monitors;
  for (const auto& m : found) monitors.push_back(m.first);
  return monitors;
}

bool Win32WindowSystem::ActiveFormBounds(ui::Rect& bounds) {
  HWND active = ::GetForegroundWindow();
  RECT r{};
  if (!active || !::GetWindowRect(active, &r)) return false;
  bounds = ToRect(r);
  return true;
}

// A label measures every word each time it paints: one memory DC serves
// all the measuring instead of a new DC and bitmap per word.
HDC Win32WindowSystem::MeasuringDc() {
  if (!measuringDc_) measuringDc_.reset(::CreateCompatibleDC(nullptr));
  return measuringDc_.get();
}

int Win32WindowSystem::TextWidth(const TFont& font, const std::string& text) {
  ScopedSelect select(MeasuringDc(), FontFor(font));
  SIZE size{};
  ::GetTextExtentPoint32A(MeasuringDc(), text.c_str(), int(text.size()), &size);
  return size.cx;
}

int Win32WindowSystem::TextHeight(const TFont& font) {
  ScopedSelect select(MeasuringDc(), FontFor(font));
  SIZE size{};
  ::GetTextExtentPoint32A(MeasuringDc(), "Wg", 2, &size);
  return size.cy;
}

std::string Win32WindowSystem::ApplicationTitle() {
  std::string name = ExtractFileName(CurrentPlatform().HostProgramPath());
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void Win32WindowSystem::Sleep(int milliseconds) { ::Sleep(DWORD(milliseconds > 0 ? milliseconds : 0)); }

}  // namespace vc::win

#ifdef _WIN32
#include <stdexcept>

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "shell/win32/unique_any.h"
#include "shell/win32/win32_window_system.h"
#include "tools/calchost/grid_windows.h"

namespace calchost {

void WithGridWindows(const std::vector<std::string>& actions, const std::function<void()>& body) {
  if (!actions.empty())
    throw std::runtime_error("user actions can only be scripted in the native calchost");
  // The module's pictures: its DLL beside calchost, loaded as data only.
  const std::string dll = vc::ExtractFilePath(vc::CurrentPlatform().HostProgramPath()) + "vcardmod.dll";
  vc::win::unique_hmodule resources(
      ::LoadLibraryExA(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  vc::win::Win32WindowSystem windows(resources.get());
  vc::ui::ScopedWindowSystem scope(windows);
  body();
}

}  // namespace calchost
#endif

#ifdef _WIN32
#include <windows.h>

#include <stdexcept>
#include <string>

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "tools/calchost/module_call.h"

namespace calchost {

std::string DefaultMapName() { return "calchost-" + std::to_string(::GetCurrentProcessId()); }

std::string AbsolutePath(const std::string& path) {
  char buffer[MAX_PATH * 2];
  DWORD n = ::GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  return n > 0 && n < sizeof buffer ? std::string(buffer, n) : path;
}

int CallModule(const std::string& mapName, const ModuleCallOptions& options) {
  if (!options.actions.empty())
    throw std::runtime_error("user actions can only be scripted in the native calchost");
  // The module beside this program, as a host would install it.
  const std::string dll = vc::ExtractFilePath(vc::CurrentPlatform().HostProgramPath()) + "vcardmod.dll";
  HMODULE module = ::LoadLibraryA(dll.c_str());
  if (!module) throw std::runtime_error("cannot load " + dll);
  using Entry = int(__stdcall*)(const char*);
  auto entry = reinterpret_cast<Entry>(
      reinterpret_cast<void*>(::GetProcAddress(module, "CalcModuleRun")));
  if (!entry) {
    ::FreeLibrary(module);
    throw std::runtime_error(dll + " does not export CalcModuleRun");
  }
  int result = entry(mapName.c_str());
  ::FreeLibrary(module);
  return result;
}

}  // namespace calchost
#endif

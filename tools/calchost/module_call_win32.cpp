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

namespace {

// The module reads the user's decimal separator from the locale settings;
// a different one is set for the call and the user's own put back after.
class DecimalSeparatorForCall {
 public:
  explicit DecimalSeparatorForCall(char separator) {
    if (!separator) return;
    char old[8] = {};
    if (!::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old, sizeof old)) return;
    const char wanted[2] = {separator, 0};
    if (::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, wanted)) saved_ = old;
  }
  ~DecimalSeparatorForCall() {
    if (!saved_.empty()) ::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str());
  }
  DecimalSeparatorForCall(const DecimalSeparatorForCall&) = delete;
  DecimalSeparatorForCall& operator=(const DecimalSeparatorForCall&) = delete;

 private:
  std::string saved_;
};

}  // namespace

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
  DecimalSeparatorForCall separator(options.decimalSeparator);
  int result = entry(mapName.c_str());
  ::FreeLibrary(module);
  return result;
}

}  // namespace calchost
#endif

#pragma once
// The decimal separator the module sees, set for one loaded copy of the
// module only. The module asks the system for the user's separator through
// its own import of GetLocaleInfoA; for as long as this object lives, that
// import answers LOCALE_SDECIMAL with the chosen character and passes every
// other question on. Nothing outside this process changes, so nothing has
// to be put back however calchost ends (Ctrl+C, an error, a crash).
#ifdef _WIN32
#include <windows.h>

namespace calchost {

class ModuleDecimalSeparator {
 public:
  // separator 0 leaves the module as it is. Throws std::runtime_error when
  // the module has no such import to answer.
  ModuleDecimalSeparator(HMODULE module, char separator);
  // Puts the import back (the module must still be loaded).
  ~ModuleDecimalSeparator();
  ModuleDecimalSeparator(const ModuleDecimalSeparator&) = delete;
  ModuleDecimalSeparator& operator=(const ModuleDecimalSeparator&) = delete;

 private:
  void** slot_ = nullptr;      // the module's import address of GetLocaleInfoA
  void* original_ = nullptr;
};

}  // namespace calchost
#endif

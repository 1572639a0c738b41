#ifdef _WIN32
#include "tools/calchost/module_locale_win32.h"

#include <cstring>
#include <stdexcept>

namespace calchost {

namespace {

using GetLocaleInfoAFunction = int(WINAPI*)(LCID, LCTYPE, LPSTR, int);

// One module at a time is answered (calchost loads one).
char g_separator = 0;
GetLocaleInfoAFunction g_system = nullptr;

int WINAPI AnswerDecimalSeparator(LCID locale, LCTYPE type, LPSTR data, int size) {
  if ((type & ~LCTYPE(LOCALE_NOUSEROVERRIDE)) != LOCALE_SDECIMAL)
    return g_system(locale, type, data, size);
  if (size == 0) return 2;
  if (size < 2 || !data) {
    ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  data[0] = g_separator;
  data[1] = '\0';
  return 2;
}

// The import address slot of function `name` from `dll` in module's import
// table; nullptr when the module does not import it.
void** ImportSlot(HMODULE module, const char* dll, const char* name) {
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!directory.VirtualAddress) return nullptr;
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       entry->Name; ++entry) {
    if (::lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
    if (!entry->OriginalFirstThunk) continue;  // no names to find it by
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0)
        return reinterpret_cast<void**>(&slots->u1.Function);
    }
  }
  return nullptr;
}

void WriteSlot(void** slot, void* value) {
  DWORD old = 0;
  if (!::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old))
    throw std::runtime_error("cannot change the module's import of GetLocaleInfoA");
  *slot = value;
  ::VirtualProtect(slot, sizeof *slot, old, &old);
}

}  // namespace

ModuleDecimalSeparator::ModuleDecimalSeparator(HMODULE module, char separator) {
  if (!separator) return;
  slot_ = ImportSlot(module, "KERNEL32.dll", "GetLocaleInfoA");
  if (!slot_) throw std::runtime_error("the module does not ask for the decimal separator");
  original_ = *slot_;
  g_system = reinterpret_cast<GetLocaleInfoAFunction>(original_);
  g_separator = separator;
  WriteSlot(slot_, reinterpret_cast<void*>(&AnswerDecimalSeparator));
}

ModuleDecimalSeparator::~ModuleDecimalSeparator() {
  if (!slot_) return;
  try {
    WriteSlot(slot_, original_);
  } catch (...) {
  }
}

}  // namespace calchost
#endif

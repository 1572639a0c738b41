#include "shell/win32/cursors.h"

#include <cstddef>

#include "core/ui/types.h"

namespace vc::win {

namespace {

struct CursorResource {
  int number;
  const char* name;
  bool animated;
};

const CursorResource kCursorResources[] = {
    {ui::crXHand, "X_HAND", false},
    {ui::crXMagnify, "X_MAGNIFY", false},
    {ui::crXMove, "X_MOVE", false},
    {ui::crPrintAnimated, "CRCURSOR_PRINT", true},
    {ui::crWaitAnimated, "CRCURSOR_WAIT", true},
    {ui::crPdfAnimated, "CRCURSOR_PDF", true},
};
constexpr std::size_t kCursorCount = sizeof kCursorResources / sizeof kCursorResources[0];

// Registration only names the module: each cursor is made from its
// resource when it is first asked for. Making all six takes about 8 ms
// under Wine, on every load of the library, and a call that opens and
// closes shows only the wait cursor. A fixed table, as registration runs
// inside DllMain.
HMODULE g_resources = nullptr;
struct Slot {
  bool tried;
  HCURSOR cursor;  // owned; destroyed by ReleaseModuleCursors
};
Slot g_cursors[kCursorCount] = {};

// The system builds an animated cursor straight from the RIFF bytes of the
// resource, so nothing has to go through a temporary file.
HCURSOR LoadAnimatedCursor(HMODULE module, const char* name) {
  HRSRC found = ::FindResourceA(module, name, "RT_ANICURSOR");
  if (!found) found = ::FindResourceA(module, name, MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!found) return nullptr;
  const DWORD size = ::SizeofResource(module, found);
  HGLOBAL loaded = ::LoadResource(module, found);
  auto* bytes = static_cast<BYTE*>(loaded ? ::LockResource(loaded) : nullptr);
  if (!bytes || size < 12) return nullptr;
  return ::CreateIconFromResourceEx(bytes, size, FALSE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
}

HCURSOR LoadPlainCursor(HMODULE module, const char* name) {
  return static_cast<HCURSOR>(::LoadImageA(module, name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
}

struct SystemCursor {
  int number;
  LPCSTR id;
};

// The GUI library's standard cursor numbers.
const SystemCursor kSystemCursors[] = {
    {-2, IDC_ARROW},     {-3, IDC_CROSS},    {-4, IDC_IBEAM},    {-6, IDC_SIZENESW},
    {-7, IDC_SIZENS},    {-8, IDC_SIZENWSE}, {-9, IDC_SIZEWE},   {-10, IDC_UPARROW},
    {-11, IDC_WAIT},     {-12, IDC_NO},      {-19, IDC_APPSTARTING}, {-20, IDC_HELP},
    {-21, IDC_HAND},     {-22, IDC_SIZEALL},
};

}  // namespace

void RegisterModuleCursors(HMODULE module) {
  ReleaseModuleCursors();
  g_resources = module;
}

void ReleaseModuleCursors() {
  for (Slot& slot : g_cursors) {
    if (slot.cursor) ::DestroyCursor(slot.cursor);
    slot = Slot{};
  }
  g_resources = nullptr;
}

HCURSOR RegisteredCursor(int number) {
  if (!g_resources) return nullptr;
  for (std::size_t i = 0; i < kCursorCount; ++i) {
    const CursorResource& r = kCursorResources[i];
    if (r.number != number) continue;
    Slot& slot = g_cursors[i];
    if (!slot.tried) {
      slot.tried = true;  // one that cannot be loaded is not tried again
      slot.cursor = r.animated ? LoadAnimatedCursor(g_resources, r.name)
                               : LoadPlainCursor(g_resources, r.name);
    }
    return slot.cursor;
  }
  return nullptr;
}

HCURSOR CursorForNumber(int number) {
  if (HCURSOR own = RegisteredCursor(number)) return own;
  for (const SystemCursor& s : kSystemCursors)
    if (s.number == number) return ::LoadCursorA(nullptr, s.id);
  return ::LoadCursorA(nullptr, IDC_ARROW);
}

}  // namespace vc::win

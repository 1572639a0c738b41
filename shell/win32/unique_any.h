#pragma once
// The shell's handles and GDI objects, each owned by vc::unique_any
// (core/base/unique_any.h) with the system's own closing function.
#include <windows.h>

#include "core/base/unique_any.h"

namespace vc::win {

using unique_handle = unique_any<HANDLE, ::CloseHandle>;
// CreateFileA's "none" is INVALID_HANDLE_VALUE, not NULL.
using unique_file = unique_any<HANDLE, ::CloseHandle, -1>;
// A view made by MapViewOfFile.
using unique_view = unique_any<void*, ::UnmapViewOfFile>;
using unique_hfont = unique_any<HFONT, ::DeleteObject>;
using unique_hbrush = unique_any<HBRUSH, ::DeleteObject>;
using unique_hbitmap = unique_any<HBITMAP, ::DeleteObject>;
using unique_hicon = unique_any<HICON, ::DestroyIcon>;
// A DC made by CreateCompatibleDC (not one from GetDC or BeginPaint).
using unique_hdc = unique_any<HDC, ::DeleteDC>;
// A library loaded by LoadLibrary (calchost loads the module for its pictures).
using unique_hmodule = unique_any<HMODULE, ::FreeLibrary>;
using unique_hwnd = unique_any<HWND, ::DestroyWindow>;
using unique_hmenu = unique_any<HMENU, ::DestroyMenu>;

}  // namespace vc::win

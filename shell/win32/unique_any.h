#pragma once
// One RAII template for every Windows handle and GDI object: the closer runs
// exactly once, when the owner goes out of scope or is reset. A traits type
// names the handle type, its invalid value and its closer.
#include <windows.h>

#include <utility>

namespace vc::win {

template <typename Traits>
class unique_any {
 public:
  using T = typename Traits::type;
  unique_any() = default;
  explicit unique_any(T value) : value_(value) {}
  unique_any(const unique_any&) = delete;
  unique_any& operator=(const unique_any&) = delete;
  unique_any(unique_any&& other) noexcept : value_(other.release()) {}
  unique_any& operator=(unique_any&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~unique_any() { reset(); }

  T get() const { return value_; }
  explicit operator bool() const { return value_ != Traits::invalid(); }
  T release() { return std::exchange(value_, Traits::invalid()); }
  void reset(T value = Traits::invalid()) {
    T old = std::exchange(value_, value);
    if (old != Traits::invalid()) Traits::close(old);
  }

 private:
  T value_ = Traits::invalid();
};

template <typename H, void (*Close)(H)>
struct null_traits {
  using type = H;
  static H invalid() { return nullptr; }
  static void close(H h) { Close(h); }
};

inline void CloseHandleQuietly(HANDLE h) { ::CloseHandle(h); }
inline void DeleteFontObject(HFONT h) { ::DeleteObject(h); }
inline void DeleteBrushObject(HBRUSH h) { ::DeleteObject(h); }
inline void DeletePenObject(HPEN h) { ::DeleteObject(h); }
inline void DeleteBitmapObject(HBITMAP h) { ::DeleteObject(h); }
inline void DestroyWindowQuietly(HWND h) { ::DestroyWindow(h); }
inline void DestroyIconQuietly(HICON h) { ::DestroyIcon(h); }
inline void DestroyCursorQuietly(HCURSOR h) { ::DestroyCursor(h); }
inline void DeleteDcQuietly(HDC h) { ::DeleteDC(h); }
inline void FreeLibraryQuietly(HMODULE h) { ::FreeLibrary(h); }

struct file_traits {
  using type = HANDLE;
  static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { ::CloseHandle(h); }
};

using unique_handle = unique_any<null_traits<HANDLE, CloseHandleQuietly>>;
using unique_file = unique_any<file_traits>;
using unique_hfont = unique_any<null_traits<HFONT, DeleteFontObject>>;
using unique_hbrush = unique_any<null_traits<HBRUSH, DeleteBrushObject>>;
using unique_hpen = unique_any<null_traits<HPEN, DeletePenObject>>;
using unique_hbitmap = unique_any<null_traits<HBITMAP, DeleteBitmapObject>>;
using unique_hwnd = unique_any<null_traits<HWND, DestroyWindowQuietly>>;
using unique_hicon = unique_any<null_traits<HICON, DestroyIconQuietly>>;
using unique_hcursor = unique_any<null_traits<HCURSOR, DestroyCursorQuietly>>;
// A DC made by CreateCompatibleDC (not one from GetDC or BeginPaint).
using unique_hdc = unique_any<null_traits<HDC, DeleteDcQuietly>>;
using unique_hmodule = unique_any<null_traits<HMODULE, FreeLibraryQuietly>>;

}  // namespace vc::win

#pragma once
// One owning holder for every kind of handle, named by its type, the
// function that closes one and the value that means "none" (0 unless said):
//
//   using unique_handle = unique_any<HANDLE, ::CloseHandle>;
//   using unique_file = unique_any<HANDLE, ::CloseHandle, -1>;  // INVALID_HANDLE_VALUE
//
// The closer runs exactly once, when the holder goes out of scope or is
// reset; its result is not looked at. A holder moves but never copies.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace vc {

template <typename T, auto Close, std::intptr_t Invalid = 0>
class unique_any {
 public:
  static T invalid() {
    if constexpr (std::is_pointer_v<T>)
      return reinterpret_cast<T>(Invalid);
    else
      return static_cast<T>(Invalid);
  }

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
  explicit operator bool() const { return value_ != invalid(); }
  // Gives the handle up without closing it.
  [[nodiscard]] T release() { return std::exchange(value_, invalid()); }
  void reset(T value = invalid()) noexcept {
    T old = std::exchange(value_, value);
    if (old != invalid()) Close(old);
  }

 private:
  T value_ = invalid();
};

}  // namespace vc

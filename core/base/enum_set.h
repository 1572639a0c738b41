#pragma once
// A set of values of one small enumeration, as the grid's option sets, font
// styles and assigned-value flags need it.
#include <cstdint>
#include <initializer_list>

namespace vc {

template <class E>
class EnumSet {
 public:
  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<E> values) {
    for (E v : values) bits_ |= Bit(v);
  }

  constexpr bool Contains(E v) const { return (bits_ & Bit(v)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Include(E v) { bits_ |= Bit(v); }
  constexpr void Exclude(E v) { bits_ &= ~Bit(v); }
  constexpr void Set(E v, bool on) { on ? Include(v) : Exclude(v); }

  friend constexpr bool operator==(EnumSet a, EnumSet b) { return a.bits_ == b.bits_; }
  friend constexpr bool operator!=(EnumSet a, EnumSet b) { return a.bits_ != b.bits_; }

 private:
  static constexpr std::uint32_t Bit(E v) { return std::uint32_t(1) << static_cast<unsigned>(v); }
  std::uint32_t bits_ = 0;
};

}  // namespace vc

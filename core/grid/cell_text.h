#pragma once
// The text of one cell as the grid hands it out: a view of the bytes the
// grid holds, valid until the next change of the grid. It reads like the
// std::string the grid once handed out, so code written against that keeps
// working: it compares with strings and literals, joins with "+", turns into
// a std::string wherever one is wanted, and its text is followed by a NUL,
// so c_str() and data() may go to a function that wants a C string. A copy
// made with `auto` is a view as well; take a std::string to keep the text
// beyond a change of the grid.
#include <ostream>
#include <string>
#include <string_view>

namespace vc {

class CellText : public std::string_view {
 public:
  CellText() noexcept : std::string_view("", 0) {}
  // text.data()[text.size()] must be a NUL that lives as long as the text.
  explicit CellText(std::string_view text) noexcept : std::string_view(text) {}

  const char* c_str() const noexcept { return data(); }
  std::string str() const { return std::string(data(), size()); }
  operator std::string() const { return str(); }

  friend std::string operator+(const std::string& a, const CellText& b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a).append(b);
  }
  friend std::string operator+(const CellText& a, const std::string& b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a).append(b);
  }
  friend std::string operator+(const char* a, const CellText& b) { return std::string(a) + b; }
  friend std::string operator+(const CellText& a, const char* b) { return a + std::string(b); }
  friend std::string operator+(const CellText& a, const CellText& b) { return a.str() + b; }
  friend std::string operator+(char a, const CellText& b) { return std::string(1, a) + b; }
  friend std::string operator+(const CellText& a, char b) { return a + std::string(1, b); }

  friend std::ostream& operator<<(std::ostream& out, const CellText& text) {
    return out << static_cast<std::string_view>(text);
  }
  // How test frameworks print a value: as the text, not as a list of bytes.
  friend void PrintTo(const CellText& text, std::ostream* out) {
    *out << '"' << static_cast<std::string_view>(text) << '"';
  }
};

}  // namespace vc

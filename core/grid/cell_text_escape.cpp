#include "core/grid/cell_text_escape.h"

#include <array>

#include "core/base/percent_escape.h"

namespace vc {

namespace {

// Per byte, the second character of what a field writes for it (the first
// is a quote for a quote, else "%"), or 0 for a byte written as it is.
constexpr std::array<char, 256> FieldEscapes() {
  std::array<char, 256> table{};
  for (int b = 0; b < 256; ++b)
    if (const char* escape = PercentEscapeOf(char(b))) table[std::size_t(b)] = escape[1];
  table[std::size_t('"')] = '"';
  return table;
}
constexpr std::array<char, 256> kFieldEscapes = FieldEscapes();

}  // namespace

std::string EscapeCellText(std::string_view text) { return EscapePercentText(text); }

std::string UnescapeCellText(std::string_view text) {
  return UnescapePercentText(text, TrailingPercent::Kept);
}

char* UnescapeCellTextInPlace(char* begin, char* end) {
  return UnescapePercentTextInPlace(begin, end, TrailingPercent::Kept);
}

char* WriteCellField(char* out, std::string_view text) {
  *out++ = '"';
  for (const char c : text) {
    const char second = kFieldEscapes[static_cast<unsigned char>(c)];
    if (!second) {
      *out++ = c;
      continue;
    }
    *out++ = c == '"' ? '"' : '%';
    *out++ = second;
  }
  *out++ = '"';
  return out;
}

}  // namespace vc

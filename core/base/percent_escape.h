#pragma once
// The percent escapes both wire formats use for text that must stay on one
// line: '%' -> "%%", NUL -> "%0", CR -> "%c", LF -> "%n".
#include <string>
#include <string_view>

namespace vc {

// The escape of one byte, or nullptr for a byte that stands for itself.
constexpr const char* PercentEscapeOf(char c) {
  switch (c) {
    case '%': return "%%";
    case '\0': return "%0";
    case '\r': return "%c";
    case '\n': return "%n";
    default: return nullptr;
  }
}

std::string EscapePercentText(std::string_view text);

// What a '%' at the very end of an escaped text gives: the exchange table's
// reader drops it, the order-line stream's reader keeps it. The writer
// makes neither.
enum class TrailingPercent { Dropped, Kept };

// The inverse of EscapePercentText; the letters are lower case only. A '%'
// before any other character gives that character (the writer never makes
// such a pair); a '%' at the very end is dropped or kept as `trailing` says.
std::string UnescapePercentText(std::string_view text, TrailingPercent trailing);
// The same over [begin, end), in place (the text only shrinks), for a reader
// that collects many values in one buffer; gives back the new end.
char* UnescapePercentTextInPlace(char* begin, char* end, TrailingPercent trailing);

}  // namespace vc

#include "core/base/percent_escape.h"

#include <cstring>

namespace vc {

std::string EscapePercentText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (const char* escape = PercentEscapeOf(c))
      out.append(escape, 2);
    else
      out += c;
  }
  return out;
}

std::string UnescapePercentText(std::string_view text, TrailingPercent trailing) {
  std::string out(text);
  char* const begin = &out[0];
  out.resize(std::size_t(UnescapePercentTextInPlace(begin, begin + out.size(), trailing) - begin));
  return out;
}

char* UnescapePercentTextInPlace(char* begin, char* end, TrailingPercent trailing) {
  char* read = static_cast<char*>(std::memchr(begin, '%', std::size_t(end - begin)));
  if (!read) return end;  // most values hold no escape at all
  char* write = read;
  while (read != end) {
    const char c = *read++;
    if (c != '%') {
      *write++ = c;
      continue;
    }
    if (read == end) {
      if (trailing == TrailingPercent::Kept) *write++ = c;
      break;
    }
    switch (const char next = *read++) {
      case '0': *write++ = '\0'; break;
      case 'c': *write++ = '\r'; break;
      case 'n': *write++ = '\n'; break;
      default: *write++ = next;  // "%%" and the pairs the writer never makes
    }
  }
  return write;
}

}  // namespace vc

#include "core/base/percent_escape.h"

namespace vc {

std::string EscapePercentText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    switch (c) {
      case '%': out += "%%"; break;
      case '\0': out += "%0"; break;
      case '\r': out += "%c"; break;
      case '\n': out += "%n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string UnescapePercentText(std::string_view text, TrailingPercent trailing) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 == text.size()) {
      if (trailing == TrailingPercent::Kept) out += c;
      break;
    }
    switch (const char next = text[++i]) {
      case '0': out += '\0'; break;
      case 'c': out += '\r'; break;
      case 'n': out += '\n'; break;
      default: out += next;  // "%%" and the pairs the writer never makes
    }
  }
  return out;
}

}  // namespace vc

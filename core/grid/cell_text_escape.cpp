#include "core/grid/cell_text_escape.h"

#include "core/base/percent_escape.h"

namespace vc {

std::string EscapeCellText(std::string_view text) { return EscapePercentText(text); }

std::string UnescapeCellText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '%' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    switch (char next = text[++i]) {
      case '0': out += '\0'; break;
      case 'c': out += '\r'; break;
      case 'n': out += '\n'; break;
      default: out += next;  // "%%" and the pairs the writer never makes
    }
  }
  return out;
}

}  // namespace vc

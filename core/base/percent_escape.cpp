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

}  // namespace vc

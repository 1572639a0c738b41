#include "core/grid/cell_text_escape.h"

#include "core/base/percent_escape.h"

namespace vc {

std::string EscapeCellText(std::string_view text) { return EscapePercentText(text); }

std::string UnescapeCellText(std::string_view text) {
  return UnescapePercentText(text, TrailingPercent::Kept);
}

}  // namespace vc

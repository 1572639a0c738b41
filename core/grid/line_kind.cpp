#include "core/grid/line_kind.h"

namespace vc {

char LineKindOf(const std::string& marker) {
  // A blank (or control character) first character trims away to nothing.
  if (marker.empty() || static_cast<unsigned char>(marker[0]) <= ' ') return kOrdinaryLine;
  return marker[0];
}

std::string LineKindLetter(char kind) {
  switch (kind) {
    case '*': return "S";
    case 'd': return "D";
    case 't': return "Z";
    case '-': return "-";
    case 'a': return "A";
    default: return "";
  }
}

bool ShowsDisplayMasks(char kind) { return kind == kOrdinaryLine || kind == '*' || kind == 'd'; }
bool UsesMarkerFontStyle(char kind) { return kind == 't' || kind == '-'; }
bool UsesPlainTextEditor(char kind) { return kind == 't' || kind == '-' || kind == 'a'; }
bool OverridesReadOnly(char kind) { return kind == '-' || kind == 'a'; }

bool MarkerHighlighted(const std::string& marker) { return marker.size() > 1 && marker[1] == 'h'; }

TMarkLine MarkLineOf(const std::string& marker) {
  if (marker.size() < 3) return TMarkLine::None;
  if (marker[2] == 'p') return TMarkLine::Red;
  if (marker[2] == 'g') return TMarkLine::Green;
  return TMarkLine::None;
}

}  // namespace vc

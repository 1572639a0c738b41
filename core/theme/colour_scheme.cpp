/*
 * Indexes a scheme's lines once by upper-cased key, so each look-up costs one hash and reads the
 * value from the stored line.
 */
#include "core/theme/colour_scheme.h"

#include "core/base/strings.h"
#include "core/theme/scheme_colours.h"

namespace vc {

ColourScheme::ColourScheme(const std::string& text) : lines_(SplitLines(text)) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::size_t equals = lines_[i].find('=');
    if (equals == std::string::npos) continue;
    firstLineOfKey_.emplace(UpperAscii(lines_[i].substr(0, equals)), i);
  }
}

bool ColourScheme::FindValue(const std::string& key, std::string& value) const {
  auto it = firstLineOfKey_.find(UpperAscii(key));
  if (it == firstLineOfKey_.end()) return false;
  const std::string& line = lines_[it->second];
  // The value starts after the first "=", so the line "K=a=b" gives "a=b".
  value = line.substr(line.find('=') + 1);
  return true;
}

bool FindSchemeColour(const ColourScheme& scheme, const std::string& key, TColor& colour) {
  std::string value;
  return scheme.FindValue(key, value) && ParseSchemeColour(value, colour);
}

bool FindSchemeInteger(const ColourScheme& scheme, const std::string& key, int& value) {
  std::string text;
  if (!scheme.FindValue(key, text)) return false;
  int number = -1;
  if (!TryParseInt(text, number)) number = -1;
  // -1 stands both for a failed parse and for a written -1, so "x" and "-1" both return false and
  // leave value unchanged.
  if (number == -1) return false;
  value = number;
  return true;
}

}  // namespace vc

#pragma once
// The lines of a colour scheme file and the look-up of its entries. A line
// "key=value" is an entry: the key is everything before the first "=", the
// value everything behind it; nothing is trimmed. Keys ignore letter case
// and the first line of a key wins. Lines without "=" are no entries.
//
// Reads any bytes without throwing; a look-up costs one hash of the key.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/graphics/colour.h"

namespace vc {

class ColourScheme {
 public:
  ColourScheme() = default;
  // The text of a scheme file (lines end in CR LF, CR or LF).
  explicit ColourScheme(const std::string& text);

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }
  // The value of the first line with the key; false when there is none.
  bool FindValue(const std::string& key, std::string& value) const;

 private:
  std::vector<std::string> lines_;
  std::unordered_map<std::string, std::size_t> firstLineOfKey_;  // upper-cased key
};

// The colour of a key: a colour name or a whole number. False when the key
// is missing or its value is neither.
bool FindSchemeColour(const ColourScheme& scheme, const std::string& key, TColor& colour);
// The whole number of a key. False when the key is missing, its value is
// not a number, or it is -1 (the scheme's word for "not set").
bool FindSchemeInteger(const ColourScheme& scheme, const std::string& key, int& value);

}  // namespace vc

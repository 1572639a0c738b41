/*
 * Tries the colour-name table first, then a whole number taken as the colour's raw value.
 */
#include "core/theme/scheme_colours.h"

#include "core/base/strings.h"

namespace vc {

bool ParseSchemeColour(const std::string& text, TColor& colour) {
  if (ColourFromName(text, colour)) return true;
  int number = 0;
  if (!TryParseInt(text, number)) return false;
  colour = TColor(number);
  return true;
}

}  // namespace vc

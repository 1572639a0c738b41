#include "core/graphics/colour.h"

#include "core/base/strings.h"

namespace vc {

bool ColourFromName(const std::string& name, TColor& colour) {
  for (const NamedColour& named : kNamedColours) {
    if (EqualsNoCase(name, named.name)) {
      colour = named.value;
      return true;
    }
  }
  return false;
}

}  // namespace vc

#pragma once
// Colour values of the scheme file: the GUI library's colour names (without
// regard to letter case, from the one table in core/graphics/colour.h) or
// whole numbers, decimal or hexadecimal after "$".
#include <string>

#include "core/graphics/colour.h"

namespace vc {

// A colour name or a whole number; false when the text is neither.
bool ParseSchemeColour(const std::string& text, TColor& colour);

}  // namespace vc

#pragma once
// Colour values of the scheme file: the GUI library's colour names (without
// regard to letter case) or whole numbers, decimal or hexadecimal after "$".
#include <string>

#include "core/ui/types.h"

namespace vc {

// The colour of a name such as "clYellow" or "clBtnFace"; false for any
// other text.
bool ColourFromName(const std::string& name, ui::Color& colour);
// A colour name or a whole number; false when the text is neither.
bool ParseSchemeColour(const std::string& text, ui::Color& colour);

}  // namespace vc

#pragma once
// Several card lines of one contact kind share one address line.
#include <string>

namespace vc {

// Adds value to the collected text unless it equals a whole value already
// collected: the texts between the " * " separators compare exactly
// (case-sensitive), so "0711 1234" is added after "0711 12345" and "123"
// after "0123", and only a second "0123" is left out. A value that itself
// holds " * " is compared with as many values in a row. A non-empty
// collected text gets " * " before the new value. An empty value adds
// nothing.
void AppendDistinct(const std::string& value, std::string& collected);

}  // namespace vc

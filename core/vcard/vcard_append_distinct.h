#pragma once
// Several card lines of one contact kind share one address line.
#include <string>

namespace vc {

// Adds value to the collected text unless the collected text already holds
// it as an exact substring (case-sensitive: "123" is found in "0123"). A
// non-empty collected text gets " * " before the new value. An empty value
// adds nothing.
void AppendDistinct(const std::string& value, std::string& collected);

}  // namespace vc

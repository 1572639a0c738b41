#pragma once
// Several card lines of one contact kind share one address line.
#include <cstddef>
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

// AppendDistinct, but a value that would carry a non-empty collected text
// past `bound` is left out whole rather than cut. Each value is searched
// for in the collected text, so without a bound a file of nothing but TEL
// lines took minutes per MB.
void AppendDistinctWithin(const std::string& value, std::string& collected, std::size_t bound);

}  // namespace vc

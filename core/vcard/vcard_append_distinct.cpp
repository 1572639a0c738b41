#include "core/vcard/vcard_append_distinct.h"

namespace vc {

void AppendDistinct(const std::string& value, std::string& collected) {
  // An empty value would only leave a dangling " * " behind.
  if (value.empty() || collected.find(value) != std::string::npos) return;
  if (!collected.empty()) collected += " * ";
  collected += value;
}

}  // namespace vc

#include "core/base/quoted_text.h"

#include <cstring>

namespace vc {

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  // Copies the runs between quotes whole: a blob text holds about one quote
  // in 64 characters, most cell values none.
  const char* p = text.data();
  const char* end = p + text.size();
  while (const void* hit = std::memchr(p, '"', static_cast<std::size_t>(end - p))) {
    const char* quote = static_cast<const char*>(hit);
    out.append(p, quote + 1);
    out += '"';
    p = quote + 1;
  }
  out.append(p, end);
  out += '"';
}

}  // namespace vc

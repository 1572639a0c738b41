#include "core/base/numbers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/base/strings.h"

namespace vc {

int StrToIntDef0(const std::string& text) {
  int value = 0;
  return TryParseInt(text, value) ? value : 0;
}

bool TryParseSystemFloat(const std::string& text, char decimalSeparator, double& value) {
  std::size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  std::string canonical;  // rewritten with '.' for strtod in the C locale
  if (i < n && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
  std::size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) canonical += text[i++], ++digits;
  if (i < n && text[i] == decimalSeparator) {
    canonical += '.';
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) canonical += text[i++], ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    canonical += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
    std::size_t expDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) canonical += text[i++], ++expDigits;
    if (expDigits == 0) return false;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  errno = 0;
  double parsed = std::strtod(canonical.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace vc

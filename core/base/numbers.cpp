#include "core/base/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/base/strings.h"

namespace vc {

namespace {

// Only the ASCII digits: the C run-time's isdigit follows its locale, which
// any component of the host's process may set.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int StrToIntDef0(const std::string& text) {
  int value = 0;
  return TryParseInt(text, value) ? value : 0;
}

bool TryParseSystemFloat(const std::string& text, char decimalSeparator, double& value) {
  std::size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  // Rewritten with '.' for from_chars, which reads the same whatever locale
  // the C run-time has been set to; strtod would follow it, and a host whose
  // process runs in German would read "12.5" as 12.
  std::string canonical;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') canonical += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) canonical += text[i++], ++digits;
  if (i < n && text[i] == decimalSeparator) {
    canonical += '.';
    ++i;
    while (i < n && IsDigit(text[i])) canonical += text[i++], ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    canonical += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
    std::size_t expDigits = 0;
    while (i < n && IsDigit(text[i])) canonical += text[i++], ++expDigits;
    if (expDigits == 0) return false;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  double parsed = 0;
  const char* end = canonical.data() + canonical.size();
  const std::from_chars_result result = std::from_chars(canonical.data(), end, parsed);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace vc

// Numbers as the host and UserMode.INI write them: any text either reads
// as a number or is refused, without undefined behaviour (UBSan watches the
// arithmetic); a number read prints and reads back as itself. The first
// byte chooses hexadecimal and the decimal separator, the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/base/numbers.h"
#include "core/base/strings.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool allowHex = (data[0] & 1) != 0;
  const char separator = (data[0] & 2) ? ',' : '.';
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  int value = 0;
  if (vc::TryParseInt(text, value, allowHex)) {
    int again = 0;
    Check(vc::TryParseInt(std::to_string(value), again, false) && again == value);
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(value));
    Check(vc::TryParseInt(hex, again, true) && again == value);
  }
  int strict = 0;
  Check(vc::StrToIntDef0(text) == (vc::TryParseInt(text, strict) ? strict : 0));

  double number = 0;
  if (vc::TryParseSystemFloat(text, separator, number)) Check(std::isfinite(number));
  return 0;
}

#include "tools/calchost/host_floating_point.h"

#include <cstdio>

namespace calchost {

std::string FloatingPointCheck::Describe() const {
  char text[160];
  if (GivenBack())
    std::snprintf(text, sizeof text, "floating-point settings given back: x87 0x%04X, MXCSR 0x%04X",
                  unsigned(after.x87), unsigned(after.mxcsr));
  else
    std::snprintf(text, sizeof text,
                  "floating-point settings CHANGED by the call: x87 0x%04X -> 0x%04X, "
                  "MXCSR 0x%04X -> 0x%04X",
                  unsigned(set.x87), unsigned(after.x87), unsigned(set.mxcsr),
                  unsigned(after.mxcsr));
  return text;
}

int CallWithFloatingPoint(std::uint16_t x87, const std::function<int()>& call,
                          FloatingPointCheck& check) {
  if (!x87) return call();
  const vc::FloatingPointSettings own = vc::ReadFloatingPointSettings();
  check.asked = true;
  check.set.x87 = x87;
  check.set.mxcsr = own.mxcsr;
  // The 32-bit hosts of the family leave MXCSR at its default; the 64-bit
  // ones unmask the same exceptions there, with the precision flag set.
  if (sizeof(void*) == 8 && own.mxcsr)
    check.set.mxcsr = vc::MxcsrUnmaskingLikeX87(own.mxcsr, x87) | 0x20;
  int result = 0;
  try {
    vc::WriteFloatingPointSettings(check.set);
    // As the CPU holds them: the x87 unit reads a reserved bit back as 1
    // ($1332 reads as $1372).
    check.set = vc::ReadFloatingPointSettings();
    result = call();
    check.after = vc::ReadFloatingPointSettings();
  } catch (...) {
    vc::WriteFloatingPointSettings(own);
    throw;
  }
  vc::WriteFloatingPointSettings(own);
  return result;
}

}  // namespace calchost

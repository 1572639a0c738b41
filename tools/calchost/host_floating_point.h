#pragma once
// The floating-point settings of the host that calchost plays. Hosts of the
// Pascal family call with exceptions unmasked (x87 control word $1332; on
// 64 bits the same exceptions unmasked in MXCSR) and must get their
// settings back unchanged.
#include <cstdint>
#include <functional>
#include <string>

#include "core/platform/floating_point.h"

namespace calchost {

struct FloatingPointCheck {
  bool asked = false;
  vc::FloatingPointSettings set;    // what the call was made with
  vc::FloatingPointSettings after;  // what the call handed back
  bool GivenBack() const { return !asked || (set.x87 == after.x87 && set.mxcsr == after.mxcsr); }
  // "floating-point settings given back: x87 0x1332, MXCSR 0x1920", or
  // what changed.
  std::string Describe() const;
};

// Runs call with the x87 control word x87 (and, in a 64-bit calchost, MXCSR
// with the same exceptions unmasked), reads what it leaves, and restores
// calchost's own settings. Without x87 (0) it just runs call.
int CallWithFloatingPoint(std::uint16_t x87, const std::function<int()>& call,
                          FloatingPointCheck& check);

}  // namespace calchost

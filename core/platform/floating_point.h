#pragma once
// The floating-point settings of the calling thread. Hosts of the Pascal
// family run with floating-point exceptions unmasked (x87 control word
// $1332, MXCSR $1920 on 64 bits: invalid operation, division by zero and
// overflow trap), and expect their settings unchanged after any call into
// a library. The module computes, and the system computes for it, with
// every exception masked, and hands the caller back exactly what it had.
#include <cstdint>

namespace vc {

struct FloatingPointSettings {
  std::uint16_t x87 = 0;    // the x87 control word
  std::uint32_t mxcsr = 0;  // the SSE control and status register; 0 without SSE
};

// What the thread has now (zeros on CPUs other than x86).
FloatingPointSettings ReadFloatingPointSettings();
// Sets both. Exception flags already raised in the x87 unit are cleared
// first, so that a control word that unmasks them raises nothing.
void WriteFloatingPointSettings(const FloatingPointSettings& settings);
// The same settings with every exception masked (rounding and precision
// stay as they are).
FloatingPointSettings WithEveryExceptionMasked(FloatingPointSettings settings);
// An x87 control word's exception masks carried over to MXCSR, keeping its
// other bits: what a 64-bit host of that family has (x87 $1332 gives MXCSR
// $1900 from $1F80; such a host also has the precision flag $20 set).
std::uint32_t MxcsrUnmaskingLikeX87(std::uint32_t mxcsr, std::uint16_t x87);

// Masks every floating-point exception for its life; when it ends, the
// exception flags raised meanwhile are dropped and the caller gets back
// exactly the x87 environment and MXCSR it had. One at each place where
// control comes in from the host or the system: the exported call, window
// procedures, COM methods.
class MaskedFloatingPoint {
 public:
  MaskedFloatingPoint();
  ~MaskedFloatingPoint();
  MaskedFloatingPoint(const MaskedFloatingPoint&) = delete;
  MaskedFloatingPoint& operator=(const MaskedFloatingPoint&) = delete;

 private:
  alignas(16) unsigned char x87Environment_[28] = {};
  std::uint32_t mxcsr_ = 0;
};

}  // namespace vc

#include "core/platform/floating_point.h"

#if defined(__i386__) || defined(__x86_64__)
#define VC_X86 1
#endif

#include <cstring>

namespace vc {

namespace {

constexpr std::uint16_t kX87ExceptionMasks = 0x003F;
constexpr std::uint32_t kSseExceptionMasks = 0x1F80;

#ifdef VC_X86
bool HasSse() {
#if defined(__x86_64__)
  return true;
#else
  // The first 32-bit CPUs the host may run on have no SSE register at all.
  static const bool sse = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse") != 0;
  }();
  return sse;
#endif
}

std::uint16_t ReadX87() {
  std::uint16_t word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

void WriteX87(std::uint16_t word) { __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(word)); }

std::uint32_t ReadMxcsr() {
  std::uint32_t value = 0;
  if (HasSse()) __asm__ __volatile__("stmxcsr %0" : "=m"(value));
  return value;
}

void WriteMxcsr(std::uint32_t value) {
  if (HasSse()) __asm__ __volatile__("ldmxcsr %0" : : "m"(value));
}
#endif

}  // namespace

FloatingPointSettings ReadFloatingPointSettings() {
  FloatingPointSettings settings;
#ifdef VC_X86
  settings.x87 = ReadX87();
  settings.mxcsr = ReadMxcsr();
#endif
  return settings;
}

void WriteFloatingPointSettings(const FloatingPointSettings& settings) {
#ifdef VC_X86
  WriteX87(settings.x87);
  WriteMxcsr(settings.mxcsr);
#else
  (void)settings;
#endif
}

FloatingPointSettings WithEveryExceptionMasked(FloatingPointSettings settings) {
  settings.x87 |= kX87ExceptionMasks;
  if (settings.mxcsr) settings.mxcsr |= kSseExceptionMasks;
  return settings;
}

std::uint32_t MxcsrUnmaskingLikeX87(std::uint32_t mxcsr, std::uint16_t x87) {
  return (mxcsr & ~kSseExceptionMasks) | (std::uint32_t(x87 & kX87ExceptionMasks) << 7);
}

MaskedFloatingPoint::MaskedFloatingPoint() {
#ifdef VC_X86
  // fnstenv keeps control word, status flags and the rest of the x87
  // environment (and masks every x87 exception as it does so).
  __asm__ __volatile__("fnstenv %0" : "=m"(x87Environment_));
  mxcsr_ = ReadMxcsr();
  FloatingPointSettings masked;
  std::memcpy(&masked.x87, x87Environment_, sizeof masked.x87);  // the control word comes first
  masked.mxcsr = mxcsr_;
  WriteFloatingPointSettings(WithEveryExceptionMasked(masked));
#endif
}

MaskedFloatingPoint::~MaskedFloatingPoint() {
#ifdef VC_X86
  // Flags raised while masked must not trap in the caller once its own
  // masks are back: fldenv puts back the caller's flags along with its
  // control word, replacing ours.
  __asm__ __volatile__("fnclex\n\tfldenv %0" : : "m"(x87Environment_));
  WriteMxcsr(mxcsr_);
#endif
}

}  // namespace vc

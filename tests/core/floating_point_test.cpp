#include "core/platform/floating_point.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

#if defined(__i386__) || defined(__x86_64__)

// A Pascal-family host's settings: invalid operation, division by zero and
// overflow unmasked (MXCSR as a 64-bit host of the family has it).
const FloatingPointSettings kHost{0x1332, 0x1920};
const FloatingPointSettings kDefault{0x037F, 0x1F80};

TEST(masked_floating_point, masks_for_its_life_and_hands_back_the_callers_settings_unraised) {
  WriteFloatingPointSettings(kHost);
  const FloatingPointSettings host = ReadFloatingPointSettings();
  FloatingPointSettings inside;
  {
    MaskedFloatingPoint masked;
    inside = ReadFloatingPointSettings();
    // Overflow in both units; trapping here would end the test program.
    volatile double big = 1e308;
    big = big * 10;
    volatile long double huge = 1e4000L;
    huge = huge * huge;
  }
  // An x87 flag left raised would trap at this x87 operation now that the
  // host's masks are back.
  volatile long double after = 1.0L;
  after = after + 1.0L;
  const FloatingPointSettings back = ReadFloatingPointSettings();
  WriteFloatingPointSettings(kDefault);

  EXPECT_EQ(inside.x87 & 0x3F, 0x3F);
  EXPECT_EQ(inside.mxcsr & 0x1F80, 0x1F80u);
  EXPECT_EQ(back.x87, host.x87);
  EXPECT_EQ(back.mxcsr, host.mxcsr);
}

TEST(masked_floating_point, carries_the_x87_masks_over_to_mxcsr) {
  EXPECT_EQ(MxcsrUnmaskingLikeX87(0x1F80, 0x1332), 0x1900u);
  EXPECT_EQ(MxcsrUnmaskingLikeX87(0x1F80, 0x037F), 0x1F80u);
}

#endif

}  // namespace
}  // namespace vc

/*
 * Reads VC_TEST_TIME_SCALE once into a static. An unset, overlong, unparsable or out-of-range
 * value gives 1.
 */
#include "tests/win32/time_scale.h"

#include <cstdlib>

#include "shell/win32/win32_api.h"

namespace vc::test {

int TimeScale() {
  static const int scale = [] {
    char value[16] = {};
    const DWORD n = ::GetEnvironmentVariableA("VC_TEST_TIME_SCALE", value, sizeof value);
    const int parsed = n > 0 && n < sizeof value ? std::atoi(value) : 1;
    return parsed >= 1 && parsed <= 100 ? parsed : 1;
  }();
  return scale;
}

}  // namespace vc::test

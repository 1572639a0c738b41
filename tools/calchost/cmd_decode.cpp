#include <cstdio>

#include "tools/calchost/commands.h"

namespace calchost {

int RunDecode(const Args&) {
  std::fputs("calchost decode: not available yet\n", stderr);
  return 2;
}

}  // namespace calchost

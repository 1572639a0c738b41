#include <cstdio>

#include "tools/calchost/commands.h"

namespace calchost {

int RunNormalize(const Args&) {
  std::fputs("calchost normalize: not available yet\n", stderr);
  return 2;
}

}  // namespace calchost

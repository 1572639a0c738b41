#include <cstdio>

#include "tools/calchost/commands.h"

namespace calchost {

int RunRun(const Args&) {
  std::fputs("calchost run: not available yet\n", stderr);
  return 2;
}

}  // namespace calchost

#include <cstdio>

#include "tools/calchost/commands.h"

namespace calchost {

int RunOrderLines(const Args&) {
  std::fputs("calchost orderlines: not available yet\n", stderr);
  return 2;
}

}  // namespace calchost

#include <cstdio>

#include "tools/calchost/commands.h"

namespace calchost {

int RunCard(const Args&) {
  std::fputs("calchost card: not available yet\n", stderr);
  return 2;
}

}  // namespace calchost

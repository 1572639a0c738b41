#include "tools/calchost/help_option.h"

#include <cstdio>

namespace calchost {

bool PrintedHelp(const Args& args, const char* usage) {
  for (const auto& arg : args)
    if (arg == "--help" || arg == "-h") {
      std::fputs(usage, stdout);
      return true;
    }
  return false;
}

}  // namespace calchost

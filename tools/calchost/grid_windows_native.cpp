#ifndef _WIN32
#include <cstdio>
#include <utility>

#include "core/ui/headless_window_system.h"
#include "tools/calchost/grid_windows.h"
#include "tools/calchost/user_action_parser.h"

namespace calchost {

void WithGridWindows(const std::vector<std::string>& actions, const std::function<void()>& body) {
  vc::ui::HeadlessWindowSystem windows;
  windows.SetApplicationTitle("calchost");
  for (const std::string& action : actions)
    for (vc::ui::UserAction& step : ParseUserAction(action)) windows.Queue(std::move(step));
  windows.OnLog = [](const std::string& line) {
    for (const char* prefix : {"message: ", "question: ", "plain: ", "error: "}) {
      const std::string p(prefix);
      if (line.compare(0, p.size(), p) == 0) std::fprintf(stderr, "%s\n", line.c_str());
    }
  };
  vc::ui::ScopedWindowSystem scope(windows);
  body();
}

}  // namespace calchost
#endif

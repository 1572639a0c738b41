#ifndef _WIN32
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <stdexcept>

#include "core/ui/headless_window_system.h"
#include "module/forms/module_run.h"
#include "tools/calchost/module_call.h"
#include "tools/calchost/user_action_parser.h"

namespace calchost {

std::string DefaultMapName() { return "calchost-" + std::to_string(::getpid()); }

std::string AbsolutePath(const std::string& path) {
  char buffer[PATH_MAX];
  return ::realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

int CallModule(const std::string& mapName, const ModuleCallOptions& options) {
  vc::ui::HeadlessWindowSystem windows;
  windows.SetApplicationTitle("calchost");
  // A box nobody answers: --answer yes presses "Ja", otherwise it is closed.
  windows.IdleAnswer = options.answerYes ? vc::ui::HeadlessWindowSystem::BoxAnswer::Yes
                                        : vc::ui::HeadlessWindowSystem::BoxAnswer::Close;
  for (const std::string& action : options.actions)
    for (vc::ui::UserAction& step : ParseUserAction(action)) windows.Queue(std::move(step));
  // Every box the user would have seen becomes one line on stderr.
  windows.OnLog = [](const std::string& line) {
    for (const char* prefix : {"message: ", "question: ", "plain: "}) {
      std::string p(prefix);
      if (line.compare(0, p.size(), p) == 0) {
        std::string text = line.substr(p.size());
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return;
      }
    }
  };
  vc::ui::ScopedWindowSystem scope(windows);
  return vc::RunCalcModule(mapName.c_str());
}

}  // namespace calchost
#endif

#ifndef _WIN32
#include <dirent.h>
#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/ui/headless_window_system.h"
#include "module/forms/library_start.h"
#include "module/forms/module_run.h"
#include "tools/calchost/module_call.h"
#include "tools/calchost/user_action_parser.h"

namespace calchost {

std::string DefaultMapName() { return "calchost-" + std::to_string(::getpid()); }

std::string AbsolutePath(const std::string& path) {
  char buffer[PATH_MAX];
  return ::realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

// The module's code is linked in: nothing to load.
class ModuleHost::Loaded {};

ModuleHost::ModuleHost(const ModuleCallOptions& options) : options_(options) {
  if (options.reload) throw std::runtime_error("--reload needs the Windows calchost");
  // What loading the library does on Windows.
  const std::int64_t begin = vc::PhaseClockNow();
  vc::StartLibraryServices();
  if (options.timing) firstLoad_ = {{"call", begin}, {"load library", vc::PhaseClockNow()}};
}

ModuleHost::~ModuleHost() = default;

namespace {

// One call through the headless window system, as the export does it with
// the real one.
int CallHeadless(const ModuleCallOptions& options, const std::string& mapName,
                 FloatingPointCheck& check) {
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
  vc::MarkPhaseEnd("entry");
  return CallWithFloatingPoint(
      options.fpuControl, [&] { return vc::RunCalcModule(mapName.c_str()); }, check);
}

}  // namespace

int ModuleHost::Call(const std::string& mapName, FloatingPointCheck& check) {
  phases_ = std::move(firstLoad_);
  firstLoad_.clear();
  if (options_.timing) {
    if (phases_.empty()) phases_.push_back({"call", vc::PhaseClockNow()});
    vc::StartPhaseMarks();
  }
  const int result = CallHeadless(options_, mapName, check);
  const std::int64_t returned = vc::PhaseClockNow();
  for (vc::PhaseMark& mark : vc::TakePhaseMarks()) phases_.push_back(std::move(mark));
  if (options_.timing) phases_.push_back({"return", returned});
  return result;
}

ProcessUsage MeasureProcess() {
  ProcessUsage usage;
  const struct mallinfo2 heap = ::mallinfo2();
  usage.heapBytes = std::int64_t(heap.uordblks + heap.hblkhd);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, 8, "RssAnon:") == 0) usage.privateBytes = std::atoll(line.c_str() + 8) * 1024;
  if (DIR* tasks = ::opendir("/proc/self/task")) {
    usage.threads = 0;
    while (const dirent* entry = ::readdir(tasks))
      if (entry->d_name[0] != '.') ++usage.threads;
    ::closedir(tasks);
  }
  return usage;
}

}  // namespace calchost
#endif

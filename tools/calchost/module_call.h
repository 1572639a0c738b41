#pragma once
// Calls the module the way a host does, with the name of a mapping that
// already holds the table text. Windows: the real DLL beside calchost.
// Native: the same module code with the headless window system.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/phase_marks.h"
#include "tools/calchost/host_floating_point.h"

namespace calchost {

struct ModuleCallOptions {
  bool answerYes = false;             // how message boxes are answered
  std::vector<std::string> actions;   // native only: scripted user actions
  char decimalSeparator = 0;          // 0: the user's own
  std::uint16_t fpuControl = 0;       // the host's x87 control word; 0: calchost's own
  bool reload = false;                // Windows only: load the module for each call, free it after
  bool timing = false;                // mark the phases of each call (phase_marks.h)
};

// A mapping name unique to this process.
std::string DefaultMapName();
// The absolute form of a path, as the module will be handed it.
std::string AbsolutePath(const std::string& path);

// The module as a host holds it: on Windows loaded once and freed at the
// end, or loaded and freed around every call (reload); natively linked in.
class ModuleHost {
 public:
  // Throws std::runtime_error when the module cannot be loaded or an
  // option does not fit this build.
  explicit ModuleHost(const ModuleCallOptions& options);
  ~ModuleHost();
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  // CalcModuleRun(mapName) as the options say; check tells how the host's
  // floating-point settings came back.
  int Call(const std::string& mapName, FloatingPointCheck& check);

  // With options.timing, the marks of the last call: "call" when calchost
  // began it, the library's load when it was loaded for this call (or
  // before the first), the module's own marks, "return", and the library's
  // free when it was freed after the call.
  const std::vector<vc::PhaseMark>& LastPhases() const { return phases_; }

 private:
  class Loaded;
  ModuleCallOptions options_;
  std::unique_ptr<Loaded> loaded_;
  std::vector<vc::PhaseMark> phases_;
  std::vector<vc::PhaseMark> firstLoad_;  // the load before the first call
};

// What this process holds now, for a host that calls all day; -1 where a
// figure is not known on this system.
struct ProcessUsage {
  std::int64_t privateBytes = -1;  // memory of the process alone (Wine: its commit charge)
  std::int64_t heapBytes = -1;     // bytes handed out by the heaps and still in use
  int threads = -1;
  int gdiObjects = -1;
  int userObjects = -1;
};
ProcessUsage MeasureProcess();

}  // namespace calchost

#pragma once
// Calls the module the way a host does, with the name of a mapping that
// already holds the table text. Windows: the real DLL beside calchost.
// Native: the same module code with the headless window system.
#include <string>
#include <vector>

namespace calchost {

struct ModuleCallOptions {
  bool answerYes = false;             // how message boxes are answered
  std::vector<std::string> actions;   // native only: scripted user actions
  char decimalSeparator = 0;          // 0: the user's own
};

// A mapping name unique to this process.
std::string DefaultMapName();
// The absolute form of a path, as the module will be handed it.
std::string AbsolutePath(const std::string& path);

// Returns CalcModuleRun's result; throws std::runtime_error when the module
// cannot be loaded.
int CallModule(const std::string& mapName, const ModuleCallOptions& options);

}  // namespace calchost

#pragma once
// The window system `calchost grid` shows its window in: natively the
// headless one, which plays the scripted actions and prints every message
// to stderr; on Windows the real one, which draws the module's pictures
// from vcardmod.dll beside calchost (when it is there).
#include <functional>
#include <string>
#include <vector>

namespace calchost {

// Runs body with the window system set; throws std::runtime_error for
// actions a real window cannot be scripted with.
void WithGridWindows(const std::vector<std::string>& actions, const std::function<void()>& body);

}  // namespace calchost

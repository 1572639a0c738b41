#include "core/ui/window_system.h"

#include "core/base/error.h"

namespace vc::ui {

namespace {
WindowSystem* g_windowSystem = nullptr;  // not owned
}

WindowSystem* ActiveWindowSystem() { return g_windowSystem; }

WindowSystem& CurrentWindowSystem() {
  if (!g_windowSystem) throw Error("No window system is set.");
  return *g_windowSystem;
}

void SetWindowSystem(WindowSystem* system) { g_windowSystem = system; }

}  // namespace vc::ui

/*
 * Holds the process-wide window system pointer and the default page display area.
 */
#include "core/ui/window_system.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/ui/page_control.h"

namespace vc::ui {

namespace {
WindowSystem* g_windowSystem = nullptr;  // not owned
}

Rect WindowSystem::PageDisplayArea(const PageControl& pages) {
  const int tabs = TextHeight(pages.GetFont()) + 7;
  const int top = tabs + 4;
  // A text height of 13 gives tabs 20 high and a top of 24, so a 200×150 control gets {2, 24, 196,
  // 124}.
  return Rect{2, top, std::max(0, pages.Width() - 4), std::max(0, pages.Height() - top - 2)};
}

WindowSystem* ActiveWindowSystem() { return g_windowSystem; }

WindowSystem& CurrentWindowSystem() {
  if (!g_windowSystem) throw Error("No window system is set.");
  return *g_windowSystem;
}

void SetWindowSystem(WindowSystem* system) { g_windowSystem = system; }

}  // namespace vc::ui

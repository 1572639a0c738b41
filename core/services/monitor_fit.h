#pragma once
// Placing a form on the monitor of the active window. The decision is a
// pure function of rectangles; FitFormToMonitor applies it to a form
// through the window system.
#include <vector>

#include "core/ui/types.h"
#include "core/ui/window_system.h"

namespace vc {

namespace ui {
class Form;
}

struct MonitorFitInput {
  std::vector<ui::MonitorInfo> monitors;  // the system's order; the first is the primary one
  bool hasActiveForm = false;
  ui::Rect activeForm;  // the active form (or the application's main form)
  ui::Rect form;        // the form to place
  bool hasBorder = true;
  bool centred = false;  // the form's position setting is "centred on the screen"
  bool force = false;
};

struct MonitorFitResult {
  bool changed = false;         // false: leave the form alone
  ui::Rect bounds;              // the form's new bounds
  bool positionDesigned = false;  // the position setting becomes "designed"
};

// Reference monitor: the first monitor that shows more than half the width
// and more than half the height of the active form; without one, the form's
// own monitor (the one it overlaps most, else the first), then counted as
// the primary one. A centred form is centred on the primary monitor's work
// area or on the reference monitor and cut to the area; any other form is
// shifted onto the reference monitor and, on the primary one, kept inside
// the work area.
MonitorFitResult FitToMonitor(const MonitorFitInput& input);

// FitToMonitor for a form, with the monitors and the active form from the
// window system in use (none set: nothing happens). The form's frame
// (WindowSystem::FrameExtent) is placed with it; its bounds keep the
// client size.
void FitFormToMonitor(ui::Form& form, bool force);

}  // namespace vc

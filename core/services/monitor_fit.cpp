#include "core/services/monitor_fit.h"

#include <algorithm>
#include <cstdint>

#include "core/ui/form.h"

namespace vc {

namespace {

using ui::MonitorInfo;
using ui::Rect;

int OverlapWidth(const Rect& a, const Rect& b) {
  return std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
}
int OverlapHeight(const Rect& a, const Rect& b) {
  return std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
}

// The first monitor that shows more than half of the rectangle each way.
const MonitorInfo* MonitorShowingMost(const std::vector<MonitorInfo>& monitors, const Rect& r) {
  for (const MonitorInfo& m : monitors) {
    if (2 * std::int64_t(OverlapWidth(m.bounds, r)) > r.width &&
        2 * std::int64_t(OverlapHeight(m.bounds, r)) > r.height)
      return &m;
  }
  return nullptr;
}

// The monitor a window is on, as the system answers for the nearest one:
// the largest overlap, else the shortest distance.
const MonitorInfo& OwnMonitor(const std::vector<MonitorInfo>& monitors, const Rect& r) {
  const MonitorInfo* best = &monitors.front();
  std::int64_t bestArea = 0;
  std::int64_t bestDistance = INT64_MAX;
  for (const MonitorInfo& m : monitors) {
    const std::int64_t w = OverlapWidth(m.bounds, r), h = OverlapHeight(m.bounds, r);
    if (w > 0 && h > 0) {
      if (w * h > bestArea) {
        bestArea = w * h;
        best = &m;
      }
    } else if (bestArea == 0) {
      const std::int64_t dx = std::max<std::int64_t>(0, -w), dy = std::max<std::int64_t>(0, -h);
      if (dx + dy < bestDistance) {
        bestDistance = dx + dy;
        best = &m;
      }
    }
  }
  return *best;
}

}  // namespace

MonitorFitResult FitToMonitor(const MonitorFitInput& in) {
  MonitorFitResult result;
  result.bounds = in.form;
  if (!in.force && !in.hasBorder) return result;
  if (in.monitors.empty()) return result;

  const MonitorInfo* reference = in.hasActiveForm ? MonitorShowingMost(in.monitors, in.activeForm)
                                                  : nullptr;
  bool primary = reference == &in.monitors.front();
  if (!reference) {
    reference = &OwnMonitor(in.monitors, in.form);
    primary = true;
  }

  // The form's position is taken as relative to the reference monitor;
  // vertically it is only clamped.
  const Rect& m = reference->bounds;
  const Rect& f = in.form;
  int x = f.left, y = f.top;
  if (f.Right() > m.Right()) x = f.left + m.left;
  if (m.left > f.left) x = m.left + f.left;
  if (x < m.left) x = m.left;
  if (f.Bottom() > m.Bottom()) y = m.Bottom() - f.height;
  if (m.top > f.top) y = m.top;
  int width = f.width, height = f.height;

  result.changed = true;
  if (in.centred) {
    result.positionDesigned = true;
    const Rect area = primary ? in.monitors.front().workArea : m;
    x = area.left + (area.width - width) / 2;
    y = area.top + (area.height - height) / 2;
    // A form larger than the area starts at its edge, so that its caption
    // stays reachable; the cut below then fits it into the area.
    x = std::max(x, area.left);
    y = std::max(y, area.top);
    if (y + height > area.Bottom()) height = area.Bottom() - y;
    if (x + width > area.Right()) width = area.Right() - x;
  } else if (primary) {
    const Rect& area = in.monitors.front().workArea;
    x = std::max(x, area.left);
    y = std::max(y, 0);
    if (x + width > area.Right()) x = std::max(0, area.Right() - width);
    if (y + height > area.Bottom()) y = std::max(0, area.Bottom() - height);
  }
  result.bounds = Rect{x, y, width, height};
  return result;
}

void FitFormToMonitor(ui::Form& form, bool force) {
  // Without a window system there is no screen to place the form on.
  ui::WindowSystem* system = ui::ActiveWindowSystem();
  if (!system) return;
  ui::WindowSystem& ws = *system;
  MonitorFitInput input;
  input.monitors = ws.Monitors();
  input.hasActiveForm = ws.ActiveFormBounds(input.activeForm);
  // The model holds the client size; the window on the screen is larger by
  // its frame, and all of it has to fit.
  const ui::Extent frame = ws.FrameExtent(form);
  input.form = form.Bounds();
  input.form.width += frame.width;
  input.form.height += frame.height;
  input.hasBorder = form.GetBorderStyle() != ui::BorderStyle::None;
  input.centred = form.GetPosition() == ui::Position::ScreenCenter;
  input.force = force;
  MonitorFitResult result = FitToMonitor(input);
  if (!result.changed) return;
  result.bounds.width -= frame.width;
  result.bounds.height -= frame.height;
  if (result.positionDesigned) form.SetPosition(ui::Position::Designed);
  form.SetBounds(result.bounds);
}

}  // namespace vc

#include "core/services/monitor_fit.h"

#include <gtest/gtest.h>

#include "core/ui/form.h"
#include "core/ui/headless_window_system.h"

namespace vc {
namespace {

using ui::MonitorInfo;
using ui::Rect;

// The primary monitor with a task bar at the bottom, and a second one.
const MonitorInfo kPrimary{{0, 0, 1024, 768}, {0, 0, 1024, 738}};
const MonitorInfo kLeft{{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}};
const MonitorInfo kAbove{{0, -900, 1440, 900}, {0, -900, 1440, 870}};

struct FitCase {
  const char* name;
  std::vector<MonitorInfo> monitors;
  bool hasActive;
  Rect active;
  Rect form;
  bool centred;
  Rect expected;
};

TEST(monitor_fit, places_forms_on_the_monitor_of_the_active_form) {
  const FitCase cases[] = {
      // Centred on the primary monitor: within its work area.
      {"centred, active on primary", {kPrimary, kLeft}, true, {100, 100, 400, 300},
       {0, 0, 300, 200}, true, {362, 269, 300, 200}},
      // Centred on another monitor: within the whole monitor.
      {"centred, active left", {kPrimary, kLeft}, true, {-1000, 200, 400, 300},
       {0, 0, 300, 200}, true, {-1280 + 490, 412, 300, 200}},
      {"centred, active above", {kPrimary, kAbove}, true, {200, -700, 400, 300},
       {0, 0, 300, 200}, true, {570, -550, 300, 200}},
      // Half of the active form on each monitor: neither shows more than half.
      {"centred, active straddles", {kPrimary, kLeft}, true, {-200, 100, 400, 300},
       {0, 0, 300, 200}, true, {362, 269, 300, 200}},
      // No active form: the form's own monitor, taken as the primary one.
      {"centred, no active form", {kPrimary, kLeft}, false, {}, {-900, 100, 300, 200}, true,
       {362, 269, 300, 200}},
      // Larger than the work area: starts at its edge and is cut to it.
      {"centred, too large", {kPrimary}, true, {0, 0, 100, 100}, {0, 0, 1200, 900}, true,
       {0, 0, 1024, 738}},
      // Not centred: the designed position moves onto the reference monitor.
      {"designed, active left", {kPrimary, kLeft}, true, {-1000, 200, 400, 300},
       {100, 50, 300, 200}, false, {-1180, 50, 300, 200}},
      {"designed, active above", {kPrimary, kAbove}, true, {200, -700, 400, 300},
       {100, 50, 300, 200}, false, {100, -200, 300, 200}},
      // Not centred on the primary monitor: kept inside the work area.
      {"designed, beyond the work area", {kPrimary}, true, {0, 0, 100, 100},
       {900, 700, 300, 200}, false, {724, 538, 300, 200}},
      {"designed, larger than the work area", {kPrimary}, false, {}, {10, 10, 1100, 800}, false,
       {0, 0, 1100, 800}},
  };
  for (const FitCase& c : cases) {
    MonitorFitInput input;
    input.monitors = c.monitors;
    input.hasActiveForm = c.hasActive;
    input.activeForm = c.active;
    input.form = c.form;
    input.centred = c.centred;
    const MonitorFitResult result = FitToMonitor(input);
    EXPECT_TRUE(result.changed) << c.name;
    EXPECT_EQ(result.positionDesigned, c.centred) << c.name;
    const Rect& r = result.bounds;
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.width, r.height}),
              (std::vector<int>{c.expected.left, c.expected.top, c.expected.width,
                                c.expected.height}))
        << c.name;
  }
}

TEST(monitor_fit, a_form_without_border_moves_only_when_forced) {
  MonitorFitInput input;
  input.monitors = {kPrimary};
  input.form = {900, 700, 300, 200};
  input.hasBorder = false;
  EXPECT_FALSE(FitToMonitor(input).changed);
  input.force = true;
  EXPECT_TRUE(FitToMonitor(input).changed);
  EXPECT_EQ(FitToMonitor(input).bounds.left, 724);

  input.monitors.clear();
  EXPECT_FALSE(FitToMonitor(input).changed);
}

TEST(monitor_fit, the_form_wrapper_reads_the_window_system_and_ends_the_centring) {
  ui::HeadlessWindowSystem windows;
  windows.SetMonitors({kPrimary, kLeft});
  windows.SetActiveFormBounds({-1000, 200, 400, 300});
  ui::ScopedWindowSystem scope(windows);
  auto form = ui::Form::Create<ui::Form>(nullptr, "TForm", "Form1");
  form->SetBorderStyle(ui::BorderStyle::Dialog);
  form->SetPosition(ui::Position::ScreenCenter);
  form->SetBounds(0, 0, 300, 200);
  FitFormToMonitor(*form, false);
  EXPECT_EQ(form->Bounds(), (Rect{-790, 412, 300, 200}));
  EXPECT_EQ(form->GetPosition(), ui::Position::Designed);
}

}  // namespace
}  // namespace vc

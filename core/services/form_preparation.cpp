#include "core/services/form_preparation.h"

#include "core/services/monitor_fit.h"
#include "core/theme/color_wrapper.h"
#include "core/ui/class_registry.h"
#include "core/ui/form.h"
#include "core/ui/window_system.h"

namespace vc {

namespace {

// The colour scheme joins the class registry when the library starts. It is
// registered from here, a file that every module links (the base form
// prepares itself), because a linker drops a static library's file that
// nothing refers to, registrar and all.
const bool kColourSchemeRegistered = (RegisterColorWrapper(), true);

}  // namespace

void PrepareForm(ui::Form& form, bool fit) {
  (void)kColourSchemeRegistered;
  form.SetHelpContext(1);
  if (fit && form.GetBorderStyle() != ui::BorderStyle::None) FitFormToMonitor(form, false);

  const ui::RegisteredClass* scheme = ui::FindRegisteredClass("TColorWrapper");
  if (!scheme || !scheme->create) return;
  const ui::PublishedMethod* setProperties = scheme->FindMethod("SetProperties");
  if (!setProperties) return;
  std::unique_ptr<ui::RegisteredObject> applier = scheme->create();
  if (applier) (*setProperties)(*applier, form);
}

bool ForceForegroundWindow(ui::Form& form) { return ui::CurrentWindowSystem().BringToFront(form); }

}  // namespace vc

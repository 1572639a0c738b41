#include "core/services/form_preparation.h"

#include "core/services/monitor_fit.h"
#include "core/ui/class_registry.h"
#include "core/ui/form.h"
#include "core/ui/window_system.h"

namespace vc {

void PrepareForm(ui::Form& form, bool fit) {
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

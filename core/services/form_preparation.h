#pragma once
// The common preparation that every form of the module runs from its
// creation handler: help context, placement on the monitor of the active
// window, and the colour scheme.
namespace vc {

namespace ui {
class Form;
}

// Help context 1; with fit, a form with a border is placed by
// FitFormToMonitor (Force off); then the class registered as
// "TColorWrapper", when there is one, colours the form through its method
// "SetProperties". The preparation knows the colour scheme only by that
// name: whoever starts the library registers it (see RegisterColorWrapper).
void PrepareForm(ui::Form& form, bool fit);

// Brings the form to the front; true when the window system did.
bool ForceForegroundWindow(ui::Form& form);

}  // namespace vc

#pragma once
// The colour scheme: every prepared form takes colours and a few style
// values for itself and its controls from the file beside the host program
// (its full file name followed by ".SKM"). Keys are instance keys (form
// name, ".", component name, "|", entry) or class keys ("TFlatButton_Color");
// the entry table says which entries each class takes (scheme_entries.h).
//
// The form preparation finds the applier in the class registry under
// "TColorWrapper" and calls its published method "SetProperties" with the
// form. Everything here is silent: a missing or odd file, an odd value, a
// component without the property, or a failing setter leaves colours as
// they are.
#include <cstdint>
#include <string>
#include <vector>

#include "core/theme/colour_scheme.h"
#include "core/ui/class_registry.h"

namespace vc {

namespace ui {
class Component;
}

class TColorWrapper : public ui::RegisteredObject {
 public:
  // Reads the scheme file anew and applies it to the form and everything it
  // owns, depth first. A first line "DEBUGOUTPUT" also writes the names of
  // the walk to "DEBUGSKIN\<form name>-DEBUG.DAT" below the host program's
  // folder. Never throws.
  void SetProperties(ui::Component& form);
};

// The host program's path followed by ".SKM".
std::string ColourSchemeFileName();

// Applies the scheme to the component (when applyToSelf) and to everything
// it owns, depth first. An error ends the walk of its own level only.
void ApplyColourScheme(const std::string& prefix, ui::Component& component,
                       const ColourScheme& scheme, bool applyToSelf);
// Applies the first matching row of the entry table to the component:
// for each entry the instance key, else the class key.
void ApplySchemeToComponent(ui::Component& component, const std::string& prefix,
                            const ColourScheme& scheme);
// Sets the component's published ordinal property; false when it has none.
bool SetOrdinalProperty(std::int64_t value, const std::string& property, ui::Component& component);
// The form's name followed by ".", then the names of its owned components
// in the order of the walk.
void WriteSchemeNameList(ui::Component& form, std::vector<std::string>& list);

// Registers TColorWrapper under "TColorWrapper" with its method
// "SetProperties".
void RegisterColorWrapper();

}  // namespace vc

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
#include <string>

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

// Registers TColorWrapper under "TColorWrapper" with its method
// "SetProperties". Called where the library starts (DllMain), and where a
// program plays that start (native calchost, the test mains): a registrar
// run at static initialisation would be dropped by the linker together
// with a file of the static library that nothing refers to.
void RegisterColorWrapper();

}  // namespace vc

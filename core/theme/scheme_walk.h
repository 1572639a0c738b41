#pragma once
// The walk that applies a colour scheme: a component and everything it
// owns, depth first, each by the first matching row of the entry table.
// Pure: it reads nothing but the scheme it is given.
#include <cstdint>
#include <string>
#include <vector>

#include "core/theme/colour_scheme.h"

namespace vc {

namespace ui {
class Component;
}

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

}  // namespace vc

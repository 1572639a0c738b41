#include "core/theme/scheme_walk.h"

#include "core/theme/scheme_entries.h"
#include "core/ui/component.h"

namespace vc {

namespace {

bool FindValueOfKind(const ColourScheme& scheme, const std::string& key, SchemeValueKind kind,
                     std::int64_t& value) {
  if (kind == SchemeValueKind::Colour) {
    TColor colour = 0;
    if (!FindSchemeColour(scheme, key, colour)) return false;
    value = colour;
    return true;
  }
  int number = 0;
  if (!FindSchemeInteger(scheme, key, number)) return false;
  value = number;
  return true;
}

void CollectNames(ui::Component& component, std::vector<std::string>& list) {
  try {
    const auto& owned = component.Components();
    for (std::size_t i = 0; i < owned.size(); ++i) {
      ui::Component& child = *owned[i];
      list.push_back(child.Name());
      CollectNames(child, list);
    }
  } catch (...) {
    // Ends this level only, like the walk that applies the scheme.
  }
}

}  // namespace

void ApplyColourScheme(const std::string& prefix, ui::Component& component,
                       const ColourScheme& scheme, bool applyToSelf) {
  try {
    if (applyToSelf) ApplySchemeToComponent(component, prefix, scheme);
    const auto& owned = component.Components();
    for (std::size_t i = 0; i < owned.size(); ++i) {
      ui::Component& child = *owned[i];
      ApplySchemeToComponent(child, prefix, scheme);
      ApplyColourScheme(prefix, child, scheme, false);
    }
  } catch (...) {
    // The rest of this level is skipped; the levels above go on.
  }
}

void ApplySchemeToComponent(ui::Component& component, const std::string& prefix,
                            const ColourScheme& scheme) {
  const SchemeRow* row = FindSchemeRow(component);
  if (!row) return;
  for (const SchemeEntry& entry : row->entries) {
    const std::string instanceKey = row->formRow
                                        ? component.Name() + "|Color"
                                        : prefix + component.Name() + "|" + entry.entry;
    std::int64_t value = 0;
    if (FindValueOfKind(scheme, instanceKey, entry.kind, value) ||
        (entry.classKey && FindValueOfKind(scheme, entry.classKey, entry.kind, value)))
      SetOrdinalProperty(value, entry.Property(), component);
  }
}

bool SetOrdinalProperty(std::int64_t value, const std::string& property, ui::Component& component) {
  return component.SetOrdinalProperty(property, value);
}

void WriteSchemeNameList(ui::Component& form, std::vector<std::string>& list) {
  list.push_back(form.Name() + ".");
  CollectNames(form, list);
}

}  // namespace vc

#pragma once
// The scheme's entry table: which entries each control class takes, with
// their kinds, class keys and the properties they set. Rows are tested in
// order; a class matches by its whole name, except the rows marked
// matchDerived (any form, ToxPopupMenu), which match derived classes too.
#include <string>
#include <vector>

namespace vc::ui {
class Component;
}

namespace vc {

enum class SchemeValueKind { Colour, Integer };

struct SchemeEntry {
  const char* entry;
  SchemeValueKind kind;
  const char* classKey;  // nullptr: the entry has no class key
  const char* property;  // nullptr: the property is named like the entry
  const char* Property() const { return property ? property : entry; }
};

struct SchemeRow {
  std::vector<const char*> classNames;
  bool matchDerived = false;
  // The form row: its instance key is the form's Name and "|Color", without
  // the prefix.
  bool formRow = false;
  std::vector<SchemeEntry> entries;
};

const std::vector<SchemeRow>& SchemeRows();
// The first row that matches the component, or nullptr.
const SchemeRow* FindSchemeRow(const ui::Component& component);

}  // namespace vc

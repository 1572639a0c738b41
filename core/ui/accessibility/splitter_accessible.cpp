#include "core/ui/accessibility/splitter_accessible.h"

namespace vc::ui {

AccessibleElement SplitterAccessible::Element(const AccessiblePath& /*path*/) const {
  AccessibleElement element;
  element.role = AccessibleRole::Separator;
  const std::string& before = splitter_->PaneBefore;
  const std::string& after = splitter_->PaneAfter;
  element.name = before.empty() || after.empty() ? before + after : before + " | " + after;
  return element;
}

}  // namespace vc::ui

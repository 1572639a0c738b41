#pragma once
// A splitter as a screen reader sees it: a separator named after the panes
// it divides, "Text oben | Positionen" (PaneBefore, then PaneAfter; only
// the one the form names when it names one).
#include "core/ui/accessibility/accessible_tree.h"
#include "core/ui/splitter.h"

namespace vc::ui {

class SplitterAccessible : public AccessibleTree {
 public:
  explicit SplitterAccessible(const Splitter& splitter) : splitter_(&splitter) {}

  int ChildCount(const AccessiblePath& /*path*/) const override { return 0; }
  AccessibleElement Element(const AccessiblePath& path) const override;

 private:
  const Splitter* splitter_;  // not owned
};

}  // namespace vc::ui

#pragma once
// An HTML label as a screen reader sees it: static text named with its
// plain text (AccessibleLabelText), and a link child per anchor, in the
// order of the anchors, named with the anchor's text. A link's value is
// its target and its default action ("Öffnen") follows it as a click on a
// TSBHTM and Enter on the link do (HtmlLabel::FollowLink).
#include "core/ui/accessibility/accessible_tree.h"
#include "core/ui/html_label.h"
#include "core/ui/markup/text_measurer.h"

namespace vc::ui {

class HtmlLabelAccessible : public AccessibleTree {
 public:
  // measurer (not owned, may be nullptr): lays a plain label out to tell
  // where its links lie; without it links have no bounds. A TSBHTM's links
  // lie where its last paint put them.
  HtmlLabelAccessible(HtmlLabel& label, TextMeasurer* measurer)
      : label_(&label), measurer_(measurer) {}

  int ChildCount(const AccessiblePath& path) const override;
  AccessibleElement Element(const AccessiblePath& path) const override;
  std::optional<Rect> Bounds(const AccessiblePath& path) const override;
  // The link the keyboard is on (HtmlLabel::FocusedLink), marked focused.
  std::optional<AccessiblePath> FocusedElement() const override;
  bool DoDefaultAction(const AccessiblePath& path) override;

 private:
  HtmlLabel* label_;         // not owned
  TextMeasurer* measurer_;   // not owned
};

}  // namespace vc::ui

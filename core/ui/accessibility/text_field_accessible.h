#pragma once
// A text field as a screen reader sees it: an edit box, or the read-only
// marked text, named by its label (the label's text without its closing
// colon), its text as the value. The marked text says what was marked in
// its description ("Markiert: Muster GmbH, 12345 Berlin"), since the marks
// are seen and not heard.
#include "core/ui/accessibility/accessible_tree.h"
#include "core/ui/edit_box.h"
#include "core/ui/marked_text.h"

namespace vc::ui {

class TextFieldAccessible : public AccessibleTree {
 public:
  explicit TextFieldAccessible(const EditBox& edit) : edit_(&edit) {}
  explicit TextFieldAccessible(const MarkedText& text) : text_(&text) {}

  int ChildCount(const AccessiblePath&) const override { return 0; }
  AccessibleElement Element(const AccessiblePath& path) const override;

  // What a label calls the field it stands beside: its plain text without
  // the closing colon ("Weitere Vornamen:" gives "Weitere Vornamen").
  static std::string NameOfLabel(const HtmlLabel* label);

 private:
  const EditBox* edit_ = nullptr;     // not owned
  const MarkedText* text_ = nullptr;  // not owned
};

}  // namespace vc::ui

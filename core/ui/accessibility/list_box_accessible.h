#pragma once
// A list box as a screen reader sees it: a list named by its label (the
// list's Label; unnamed without one), with a list item per row. A row's
// name is its text with each column break read as a comma ("Müller, Hans,
// Berlin"); the chosen row is selected and the focused one. Choosing a row
// picks it as a click would; its default action is the double click.
#include "core/ui/accessibility/accessible_tree.h"
#include "core/ui/list_box.h"

namespace vc::ui {

class ListBoxAccessible : public AccessibleTree {
 public:
  explicit ListBoxAccessible(ListBox& list) : list_(&list) {}

  int ChildCount(const AccessiblePath& path) const override;
  AccessibleElement Element(const AccessiblePath& path) const override;
  std::optional<AccessiblePath> FocusedElement() const override;
  bool DoDefaultAction(const AccessiblePath& path) override;
  bool Select(const AccessiblePath& path) override;

  // What the list is called: its label's text, empty without a label.
  std::string ListName() const;
  // A row's text as it is read: the columns joined by ", ", empty columns
  // left out.
  static std::string ItemName(const std::string& item);

 private:
  ListBox* list_;  // not owned
};

}  // namespace vc::ui

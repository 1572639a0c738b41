#pragma once
// A list to pick one item from, in a box that scrolls. Each item is one
// line; a tab in an item starts its next column.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/control.h"

namespace vc::ui {

class HtmlLabel;

class ListBox : public Control {
 public:
  ListBox(Component* owner, std::string name, std::string className = "TListBox");

  const std::vector<std::string>& Items() const { return items_; }
  // New items; the chosen index is kept when it is still an item, else -1.
  void SetItems(std::vector<std::string> items);
  // -1 for no choice; any other number outside the items counts as -1.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  // Widths in pixels of the columns before the last, which takes the rest
  // of the line.
  std::vector<int> ColumnWidths;
  // The label that names the list for a screen reader; not owned, nullptr
  // for none.
  const HtmlLabel* Label = nullptr;

  // The user picked another item (click, arrow keys).
  std::function<void(ListBox&)> OnChange;
  // The user double-clicked an item (it is the chosen one by then).
  std::function<void(ListBox&)> OnDblClick;
  // Input as the window system delivers it.
  void UserSelect(int index);
  void UserDoubleClick(int index);

  bool CanFocus() const override { return true; }

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

}  // namespace vc::ui

#include "core/ui/list_box.h"

namespace vc::ui {

ListBox::ListBox(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TListBox");
  SetColor(clWindow);
  SetTabStop(true);
}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
  Changed();
}

void ListBox::SetItemIndex(int index) {
  if (index < 0 || index >= int(items_.size())) index = -1;
  if (itemIndex_ == index) return;
  itemIndex_ = index;
  Changed();
}

void ListBox::UserSelect(int index) {
  const int before = itemIndex_;
  SetItemIndex(index);
  if (itemIndex_ != before && OnChange) OnChange(*this);
}

void ListBox::UserDoubleClick(int index) {
  UserSelect(index);
  if (itemIndex_ >= 0 && itemIndex_ == index && OnDblClick) OnDblClick(*this);
}

}  // namespace vc::ui

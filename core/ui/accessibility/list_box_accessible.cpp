#include "core/ui/accessibility/list_box_accessible.h"

#include "core/base/strings.h"
#include "core/ui/html_label.h"

namespace vc::ui {

namespace {

bool IsRow(const ListBox& list, const AccessiblePath& path) {
  return path.size() == 1 && path[0] >= 0 && path[0] < int(list.Items().size());
}

}  // namespace

int ListBoxAccessible::ChildCount(const AccessiblePath& path) const {
  return path.empty() ? int(list_->Items().size()) : 0;
}

std::string ListBoxAccessible::ListName() const {
  return list_->Label ? AccessibleLabelText(list_->Label->HTMLText()) : std::string();
}

std::string ListBoxAccessible::ItemName(const std::string& item) {
  std::string name;
  std::size_t start = 0;
  while (start <= item.size()) {
    std::size_t tab = item.find('\t', start);
    if (tab == std::string::npos) tab = item.size();
    const std::string column = Trim(item.substr(start, tab - start));
    if (!column.empty()) name += (name.empty() ? "" : ", ") + column;
    start = tab + 1;
  }
  return name;
}

AccessibleElement ListBoxAccessible::Element(const AccessiblePath& path) const {
  AccessibleElement element;
  if (path.empty()) {
    element.role = AccessibleRole::List;
    element.name = ListName();
    element.states = kAccFocusable;
    return element;
  }
  element.role = AccessibleRole::ListItem;
  if (!IsRow(*list_, path)) return element;
  const int index = path[0];
  element.name = ItemName(list_->Items()[std::size_t(index)]);
  element.defaultAction = "Doppelklick";
  element.states = kAccFocusable | kAccSelectable;
  if (index == list_->ItemIndex()) element.states |= kAccSelected | kAccFocused;
  return element;
}

std::optional<AccessiblePath> ListBoxAccessible::FocusedElement() const {
  if (list_->ItemIndex() < 0) return std::nullopt;
  return AccessiblePath{list_->ItemIndex()};
}

bool ListBoxAccessible::Select(const AccessiblePath& path) {
  if (!IsRow(*list_, path)) return false;
  if (path[0] != list_->ItemIndex()) list_->UserSelect(path[0]);
  return true;
}

bool ListBoxAccessible::DoDefaultAction(const AccessiblePath& path) {
  if (!Select(path)) return false;
  list_->UserDoubleClick(path[0]);
  return true;
}

}  // namespace vc::ui

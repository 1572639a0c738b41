#pragma once
// A drop-down list to pick from (no free text): items and the chosen index.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/control.h"

namespace vc::ui {

class ComboBox : public Control {
 public:
  ComboBox(Component* owner, std::string name, std::string className = "TDCComboBox");

  std::vector<std::string> Items;
  // -1 for no choice. Any number is stored as the list's index; an index
  // outside the items shows no text.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int DrawStyle = 0;
  // The user picked an item.
  std::function<void(ComboBox&)> OnChange;
  void UserSelect(int index);

  bool CanFocus() const override { return true; }

 private:
  int itemIndex_ = -1;
};

}  // namespace vc::ui

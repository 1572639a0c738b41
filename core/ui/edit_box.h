#pragma once
// A one-line text box the user types into.
#include <functional>
#include <string>

#include "core/ui/control.h"

namespace vc::ui {

class HtmlLabel;

class EditBox : public Control {
 public:
  EditBox(Component* owner, std::string name, std::string className = "TEdit");

  const std::string& Text() const { return text_; }
  // Sets the text without firing OnChange.
  void SetText(const std::string& text);

  // The user changed the text (every key that changes it).
  std::function<void(EditBox&)> OnChange;
  // The text as the user left it, as the window system delivers it.
  void UserType(const std::string& text);

  bool CanFocus() const override { return true; }

  // The most characters the user can type (a text the model sets may be
  // longer).
  int MaxLength = 200;
  // The label beside the box (not owned): a screen reader names the box
  // with its text. Without one the system's own answer stands.
  const HtmlLabel* Label = nullptr;

 private:
  std::string text_;
};

}  // namespace vc::ui

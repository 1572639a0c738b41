// Edit boxes: a system edit control; every change the user makes goes back
// through EditBox::UserType, and a text the model sets is shown. A box with
// a label answers a screen reader itself, named by the label: the system
// would name it by its own text.
#include <string>

#include "core/ui/accessibility/text_field_accessible.h"
#include "core/ui/edit_box.h"
#include "shell/win32/accessible_object.h"
#include "shell/win32/accessible_subclass.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/control_window.h"
#include "shell/win32/win32_window_system.h"

#include <commctrl.h>  // after <windows.h>

namespace vc::win {

namespace {

class EditBoxWindow : public ControlWindow {
 public:
  EditBoxWindow(Win32WindowSystem& system, ui::EditBox& edit)
      : ControlWindow(system, edit),
        edit_(&edit),
        accessibility_(*this, std::make_unique<ui::TextFieldAccessible>(edit)) {}

  ControlAccessibility* Accessibility() override { return edit_->Label ? &accessibility_ : nullptr; }

  bool OnCommand(WORD code) override {
    if (code != EN_CHANGE) return false;
    const std::string text = WindowTextOf(Handle());
    RunUserInput([&] { edit_->UserType(text); });
    return true;
  }

 protected:
  const char* WindowClass() const override { return "EDIT"; }
  DWORD Style() const override {
    return WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | (edit_->TabStop() ? WS_TABSTOP : 0u);
  }
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }
  bool ShowsCaption() const override { return false; }

  void SyncContent() override {
    ::SendMessageA(Handle(), EM_SETLIMITTEXT, WPARAM(edit_->MaxLength), 0);
    if (edit_->Label) subclass_.Attach(Handle());
    // Only a text the model set differs here; what the user typed is the
    // model's already, and setting it again would move the caret.
    if (WindowTextOf(Handle()) != edit_->Text()) ::SetWindowTextA(Handle(), edit_->Text().c_str());
  }

 private:
  ui::EditBox* edit_;  // not owned
  ControlAccessibility accessibility_;
  AccessibleSubclass subclass_{accessibility_};
};

}  // namespace

std::unique_ptr<ControlWindow> MakeEditBoxWindow(Win32WindowSystem& system, ui::EditBox& edit) {
  return std::make_unique<EditBoxWindow>(system, edit);
}

}  // namespace vc::win

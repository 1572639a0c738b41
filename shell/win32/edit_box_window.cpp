// Edit boxes: a system edit control; every change the user makes goes back
// through EditBox::UserType, and a text the model sets is shown.
#include <string>

#include "core/ui/edit_box.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/control_window.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

// Longer than any name a person types to search.
constexpr int kMaxLength = 200;

class EditBoxWindow : public ControlWindow {
 public:
  EditBoxWindow(Win32WindowSystem& system, ui::EditBox& edit)
      : ControlWindow(system, edit), edit_(&edit) {}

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
    ::SendMessageA(Handle(), EM_SETLIMITTEXT, kMaxLength, 0);
    // Only a text the model set differs here; what the user typed is the
    // model's already, and setting it again would move the caret.
    if (WindowTextOf(Handle()) != edit_->Text()) ::SetWindowTextA(Handle(), edit_->Text().c_str());
  }

 private:
  ui::EditBox* edit_;  // not owned
};

}  // namespace

std::unique_ptr<ControlWindow> MakeEditBoxWindow(Win32WindowSystem& system, ui::EditBox& edit) {
  return std::make_unique<EditBoxWindow>(system, edit);
}

}  // namespace vc::win

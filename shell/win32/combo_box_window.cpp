// Drop-down lists to pick from: a system combo box (CBS_DROPDOWNLIST) that
// follows the model's items and index; the user's pick goes back through
// ComboBox::UserSelect.
#include <string>
#include <vector>

#include "core/ui/combo_box.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

// How far the list reaches below the closed box when it drops down.
constexpr int kListHeight = 200;

class ComboBoxWindow : public ControlWindow {
 public:
  ComboBoxWindow(Win32WindowSystem& system, ui::ComboBox& list)
      : ControlWindow(system, list), list_(&list) {}

  RECT WindowRectFor(const RECT& placement) const override {
    RECT r = placement;
    r.bottom += kListHeight;
    return r;
  }

  bool OnCommand(WORD code) override {
    if (code != CBN_SELCHANGE) return false;
    const int index = int(::SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
    RunUserInput([&] { list_->UserSelect(index); });
    return true;
  }

 protected:
  const char* WindowClass() const override { return "COMBOBOX"; }
  DWORD Style() const override {
    return WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | CBS_DROPDOWNLIST |
           (list_->TabStop() ? WS_TABSTOP : 0u);
  }
  bool ShowsCaption() const override { return false; }

  void SyncContent() override {
    if (shownItems_ != list_->Items) {
      // Without redrawing while it fills: the list otherwise updates its
      // scroll bar and invalidates itself for every item (under Wine a
      // trip to the window server each). Sync invalidates the box after.
      ::SendMessageA(Handle(), WM_SETREDRAW, FALSE, 0);
      ::SendMessageA(Handle(), CB_RESETCONTENT, 0, 0);
      for (const std::string& item : list_->Items)
        ::SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      ::SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
      shownItems_ = list_->Items;
    }
    // An index outside the items is kept by the model but shows no choice.
    const int index = list_->ItemIndex();
    const int shown = index >= 0 && index < int(list_->Items.size()) ? index : -1;
    if (int(::SendMessageA(Handle(), CB_GETCURSEL, 0, 0)) != shown)
      ::SendMessageA(Handle(), CB_SETCURSEL, WPARAM(shown), 0);
  }

 private:
  ui::ComboBox* list_;  // not owned
  std::vector<std::string> shownItems_;
};

}  // namespace

std::unique_ptr<ControlWindow> MakeComboBoxWindow(Win32WindowSystem& system, ui::ComboBox& list) {
  return std::make_unique<ComboBoxWindow>(system, list);
}

}  // namespace vc::win

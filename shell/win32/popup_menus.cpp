// Popup menus as the system's own menus: built for the moment they show,
// tracked modally over the owner's window, and gone again.
#include "core/ui/popup_menu.h"
#include "shell/win32/unique_any.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

int Win32WindowSystem::TrackPopupMenu(ui::Control& owner, const TPopupMenu& menu, TPoint screen) {
  HWND window = HandleOf(owner);
  if (!window || menu.Items.empty()) return -1;
  unique_hmenu popup(::CreatePopupMenu());
  if (!popup) return -1;
  // Command ids count from 1: 0 is the system's "nothing chosen".
  for (std::size_t i = 0; i < menu.Items.size(); ++i) {
    const TMenuItem& item = menu.Items[i];
    if (item.Caption == "-") {
      ::AppendMenuA(popup.get(), MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT flags = MF_STRING | (item.Enabled ? 0 : MF_GRAYED);
    ::AppendMenuA(popup.get(), flags, UINT_PTR(i + 1), item.Caption.c_str());
  }
  const UINT chosen = UINT(::TrackPopupMenu(popup.get(),
                                            TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON,
                                            screen.X, screen.Y, 0, window, nullptr));
  return int(chosen) - 1;
}

}  // namespace vc::win

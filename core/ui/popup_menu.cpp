#include "core/ui/popup_menu.h"

#include "core/ui/window_system.h"

namespace vc {

bool TPopupMenu::Popup(ui::Control& owner, TPoint screen) {
  if (OnPopup) OnPopup(*this);
  ui::WindowSystem* system = ui::ActiveWindowSystem();
  if (!system) return false;
  const int chosen = system->TrackPopupMenu(owner, *this, screen);
  // The handler is copied: it may change the items it belongs to.
  if (chosen < 0 || chosen >= int(Items.size()) || !Items[std::size_t(chosen)].Enabled) return false;
  const std::function<void()> handler = Items[std::size_t(chosen)].OnClick;
  if (handler) handler();
  return true;
}

}  // namespace vc

#pragma once
// A menu that pops up over a control (a column of the grid holds one): its
// items in order, each with the handler its choice runs. The window system
// shows it and says which item the user chose; a window system that shows
// no menus chooses none.
#include <functional>
#include <string>
#include <vector>

#include "core/grid/grid_types.h"

namespace vc {

namespace ui {
class Control;
}

struct TMenuItem {
  std::string Caption;  // "-" draws a separator
  bool Enabled = true;
  std::function<void()> OnClick;
};

class TPopupMenu {
 public:
  explicit TPopupMenu(std::string name = std::string()) : Name(std::move(name)) {}

  std::string Name;
  std::vector<TMenuItem> Items;
  // Opens by itself on a right click (or its keys) over the control that
  // holds it; off, only code opens it.
  bool AutoPopup = true;
  // Raised just before the menu shows: the last moment to change its items.
  std::function<void(TPopupMenu& sender)> OnPopup;

  // Shows the menu with its top left corner at a point of the screen, owned
  // by the control's window, and runs the chosen item's OnClick. False when
  // nothing was chosen.
  bool Popup(ui::Control& owner, TPoint screen);
};

}  // namespace vc

#pragma once
// The user actions calchost can script for the native module run and grid:
//   click:NAME  key:[CTRL+][SHIFT+][ALT+]NAME|<letter>|<code>  type:TEXT
//   select:NAME=INDEX  choose:FILE  cancel  drop:FILE[,FILE...]  drop-text  close
// Key names: ESC F1 F2 F3 F8 ENTER LEFT RIGHT UP DOWN HOME END PGUP PGDN TAB
// INSERT DELETE BACK.
#include <string>

#include "core/ui/headless_window_system.h"

namespace calchost {

// Throws std::invalid_argument for a text that names no action.
vc::ui::UserAction ParseUserAction(const std::string& text);

}  // namespace calchost

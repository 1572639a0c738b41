#pragma once
// The user actions calchost can script for the native module run:
//   click:NAME  key:ESC|F3|ENTER|F1|LEFT|RIGHT|TAB|<code>  select:NAME=INDEX
//   choose:FILE  cancel  drop:FILE[,FILE...]  drop-text  close
#include <string>

#include "core/ui/headless_window_system.h"

namespace calchost {

// Throws std::invalid_argument for a text that names no action.
vc::ui::UserAction ParseUserAction(const std::string& text);

}  // namespace calchost

#pragma once
// The user actions calchost can script for the native module run:
//   click:NAME  key:ESC|F3|ENTER|F1|LEFT|RIGHT|UP|DOWN|TAB|<code>
//   select:NAME=INDEX  double-click:LIST=INDEX  type:EDIT=TEXT
//   choose:FILE  cancel  drop:FILE[,FILE...]  drop-text  close
//   choose-card:N (in the chooser of a file of several cards: list entry N,
//   counted from 0, then "Übernehmen")
#include <string>
#include <vector>

#include "core/ui/headless_window_system.h"

namespace calchost {

// The steps of one scripted action (choose-card is two). Throws
// std::invalid_argument for a text that names no action.
std::vector<vc::ui::UserAction> ParseUserAction(const std::string& text);

}  // namespace calchost

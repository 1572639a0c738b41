#pragma once
// The user actions calchost can script for the native module run and grid:
//   click:NAME  key:[CTRL+][SHIFT+][ALT+]NAME|<letter>|<code>
//   select:NAME=INDEX  double-click:LIST=INDEX  type:EDIT=TEXT
//   chars:TEXT (characters typed into the focused control, such as a grid)
//   choose:FILE  cancel  drop:FILE[,FILE...]  drop-text  close
//   drop-text:FILE (the file's text dragged as Unicode text, as
//   drop-card-text)
//   drop-virtual:FILE[,FILE...] (virtual files, as a mail program drags its
//   attachments)  drop-card-text:FILE (the file's text dragged as Unicode
//   text)  paste-file:FILE[,FILE...]  paste-text:FILE (the clipboard holds
//   the files or the file's text, then Ctrl+V)
//   choose-card:N (in the chooser of a file of several cards: list entry N,
//   counted from 0, then "Übernehmen")
// Key names: ESC F1 F2 F3 F8 ENTER LEFT RIGHT UP DOWN HOME END PGUP PGDN TAB
// INSERT DELETE BACK.
#include <string>
#include <vector>

#include "core/ui/headless_window_system.h"

namespace calchost {

// The steps of one scripted action (choose-card is two). Throws
// std::invalid_argument for a text that names no action.
std::vector<vc::ui::UserAction> ParseUserAction(const std::string& text);

}  // namespace calchost

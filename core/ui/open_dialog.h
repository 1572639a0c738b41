#pragma once
// The file-open dialog as a component: its settings, and the file chosen.
#include <optional>
#include <string>

#include "core/ui/component.h"

namespace vc::ui {

class OpenDialog : public Component {
 public:
  OpenDialog(Component* owner, std::string name) : Component(owner, "TOpenDialog", std::move(name)) {}
  std::string FileName;
  // The chosen file's full name in UTF-16, by which it is opened: FileName
  // is its ANSI form, where a character the code page lacks becomes '?'.
  std::u16string WideFileName;
  std::string Filter;      // "Description|*.EXT|..."
  std::string InitialDir;
  std::string Title;
  // Shows the dialog through the window system; true when a file was chosen.
  bool Execute();
};

// The folder of the chosen file, in the ANSI form that is stored to start
// the next dialog in: only when that form converts back to the very folder
// chosen (its wide name). A folder outside the code page has a lossy ANSI
// form that may name another folder ("．．" becomes "..", the parent):
// then nullopt, and the old value is kept. Without a wide name the ANSI
// name is all there is and its folder is taken.
std::optional<std::string> FolderToRemember(const OpenDialog& dialog);

}  // namespace vc::ui

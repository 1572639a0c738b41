#pragma once
// The file-open dialog as a component: its settings, and the file chosen.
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

}  // namespace vc::ui

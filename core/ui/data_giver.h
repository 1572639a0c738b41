#pragma once
// Giving data out to other programs: a file the user saves through the
// save dialog, and one virtual file copied to the clipboard or dragged out,
// which the receiving program writes where it likes. A window system that
// can do this implements DataGiver beside WindowSystem; the forms find it
// with ActiveDataGiver.
#include <string>

#include "core/ui/component.h"

namespace vc::ui {

class Control;
class Form;

// One virtual file: offered as "FileGroupDescriptorW" with "FileContents"
// (index 0), as the clipboard format named by mimeType, and as Unicode text.
// Nothing is written to disk.
struct FileOffer {
  std::u16string fileName;
  std::string contents;
  std::string mimeType;  // "text/vcard"
  std::u16string text;   // the contents as text
};

// The file-save dialog as a component: its settings and the file chosen.
class SaveDialog : public Component {
 public:
  SaveDialog(Component* owner, std::string name)
      : Component(owner, "TSaveDialog", std::move(name)) {}
  // The proposal on entry; the chosen file's ANSI name when Execute says yes.
  std::string FileName;
  // The chosen file's full name in UTF-16, by which it is written (a
  // character the code page lacks is '?' in FileName).
  std::u16string WideFileName;
  std::string Filter;      // "Description|*.EXT|..."
  std::string DefaultExt;  // without the dot
  std::string InitialDir;
  std::string Title;
  // Shows the dialog (the user confirms replacing an existing file there);
  // true when a file was chosen. False without a DataGiver.
  bool Execute();
};

class DataGiver {
 public:
  virtual ~DataGiver() = default;
  virtual bool ExecuteSaveDialog(SaveDialog& dialog) = 0;
  // Puts the offer on the clipboard for the form's window; false when the
  // clipboard could not take it.
  virtual bool CopyToClipboard(Form& form, const FileOffer& offer) = 0;
  // Drags the offer out of the control, whose mouse button is down; returns
  // when the drag has ended: true when it was dropped somewhere.
  virtual bool DragOut(Control& source, const FileOffer& offer) = 0;
};

// The window system in use when it can give data out, else nullptr.
DataGiver* ActiveDataGiver();

}  // namespace vc::ui

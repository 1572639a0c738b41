#pragma once
// The "null" window system: no windows, but the same flows. The modal loop
// runs posted messages and then the scripted user actions, one at a time;
// when nothing is left to do it closes the form as the close box would, so
// a run never waits for a person. What would have been shown is logged.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/data_giver.h"
#include "core/ui/drop_target.h"
#include "core/ui/types.h"
#include "core/ui/window_system.h"

namespace vc::ui {

struct UserAction {
  enum class Kind {
    Click, Key, Select, ChooseFile, CancelDialog, DropFiles, DropOther, CloseBox, MouseDown,
    Type, DoubleClick, Chars, DropVirtualFiles, DropCardText, PasteFiles, PasteText
  };
  Kind kind = Kind::CloseBox;
  std::string target;               // component name (Click, Select, Type, DoubleClick)
  int key = 0;                      // Key, PasteFiles, PasteText
  ShiftState shift;                 // Key
  int index = -1;                   // Select, DoubleClick
  std::string text;                 // Type, Chars
  int x = 0, y = 0;                 // MouseDown
  // ChooseFile (first), DropFiles, PasteFiles; the files whose contents
  // DropVirtualFiles offers, and whose text DropCardText and PasteText do.
  std::vector<std::string> files;

  static UserAction ClickOn(std::string name);
  static UserAction Press(int key, ShiftState shift = {});
  // An item picked in a drop-down list or a list box.
  static UserAction SelectItem(std::string listName, int index);
  // A double click on an item of a list box.
  static UserAction DoubleClickItem(std::string listName, int index);
  // The text of an edit box as the user leaves it after typing.
  static UserAction TypeText(std::string editName, std::string text);
  static UserAction ChooseFile(std::string path);
  static UserAction CancelDialog();
  static UserAction DropFiles(std::vector<std::string> paths);
  // Something that is not a file (text) dropped onto the form.
  static UserAction DropText();
  // Virtual files, as a mail program drags its attachments: each file's
  // name and contents, as a stream.
  static UserAction DropVirtualFiles(std::vector<std::string> paths);
  // The text of a file (UTF-8, else Windows-1252) dragged as Unicode text.
  static UserAction DropCardText(std::string path);
  // The clipboard filled with a file list, or with a file's text as
  // Unicode text, then the key pressed on the form: Ctrl+V (key and shift
  // may be changed afterwards, to Shift+Insert say).
  static UserAction PasteFiles(std::vector<std::string> paths);
  static UserAction PasteText(std::string path);
  static UserAction CloseWindow();
  // A press of the mouse button at a point of an HTML label (label
  // coordinates): follows a link there.
  static UserAction MouseDownAt(std::string labelName, int x, int y);
  // Characters typed one after another into the focused control (a grid's
  // cell, say), each going through the form as a key press does.
  static UserAction TypeChars(std::string text);
};

// A name or text as a script gives it, in UTF-16: UTF-8 as the command line
// brings it, else Windows-1252.
std::u16string WideName(const std::string& text);

class HeadlessWindowSystem : public WindowSystem, public ClipboardSource, public DataGiver {
 public:
  void Queue(UserAction action) { script_.push_back(std::move(action)); }
  bool ScriptDone() const { return script_.empty(); }

  // Everything shown, in order: "message: TEXT" and "question: TEXT"
  // (message boxes, TEXT as the box shows it), "plain:
  // TEXT" (plain dialogs), "dialog: INITIALDIR", "sound: N bytes", "beep",
  // "front: NAME", "idle-close: NAME", "idle-answer: close|yes|no NAME"
  // (a form that asks, left idle),
  // "drop-target: NAME", "drop-revoked: NAME", "drag-effect: copy|none"
  // (what a drag shows just before it drops),
  // "popup: NAME at X,Y" (a popup menu, where on the screen it opened),
  // "error: TEXT" (a script step that did not fit).
  // A message box is a modal form like any other: script steps go to it
  // while it is open (ClickOn with a button's name, Press(VK_ESCAPE_), ...).
  const std::vector<std::string>& Log() const { return log_; }
  std::vector<std::string> LogLines(const std::string& prefix) const;
  // Every screen cursor set, in order.
  const std::vector<int>& CursorHistory() const { return cursors_; }
  // Called for every logged line as it happens (calchost prints messages).
  std::function<void(const std::string&)> OnLog;
  void Record(const std::string& line);

  void FormCreated(Form& form) override;
  void ControlDestroying(Control& control) override;
  void ControlChanged(Control&) override {}
  int ShowModal(Form& form) override;
  void PostMessage(Control& control, unsigned message, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  void ProcessMessages() override;
  bool BringToFront(Form& form) override;
  void SetScreenCursor(int cursor) override;
  int ScreenCursor() const override { return cursor_; }
  bool ExecuteOpenDialog(OpenDialog& dialog) override;
  void ShowPlainMessage(const std::string& text) override;
  void MessageBoxShowing(bool question, const std::string& html, const std::string&) override {
    Record((question ? "question: " : "message: ") + html);
  }
  void Beep() override { Record("beep"); }
  void Sleep(int) override {}
  std::string ApplicationTitle() override { return title_; }
  void SetApplicationTitle(std::string title) { title_ = std::move(title); }
  void RegisterDropTarget(Form& form, DropTarget& target) override;
  void RevokeDropTarget(Form& form) override;
  std::unique_ptr<DropData> ClipboardData() override;
  void PlayWave(const std::string& waveFile) override;
  std::vector<MonitorInfo> Monitors() override { return monitors_; }
  bool ActiveFormBounds(Rect& bounds) override;
  // Every character is 6 pixels wide (7 in bold), a line 13 pixels high.
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont&) override { return 13; }
  // Logged; answers MenuChoice.
  int TrackPopupMenu(Control& owner, const TPopupMenu& menu, TPoint screen) override;
  // The item the user chooses in every popup menu; -1 cancels it.
  int MenuChoice = -1;

  // The screen the tests pretend: one 1024 x 768 monitor by default.
  void SetMonitors(std::vector<MonitorInfo> monitors) { monitors_ = std::move(monitors); }
  // The active form's bounds; none when empty.
  void SetActiveFormBounds(const Rect& bounds, bool present = true) {
    activeBounds_ = bounds;
    hasActiveBounds_ = present;
  }
  // How a form that asks (IdleEnd::Answer, such as a message box) ends
  // when it is left idle: closed as by its close box (the default), or
  // answered yes (OK) or no (cancel), as a person following a policy
  // would. Logged as "idle-answer: ...", never as "idle-close: ...".
  enum class BoxAnswer { Close, Yes, No };
  BoxAnswer IdleAnswer = BoxAnswer::Close;

  // Giving data out: the save dialog takes the next ChooseFile or
  // CancelDialog step (logged "save-dialog: INITIALDIR|NAME"); a copy and a
  // drag are logged ("clipboard: NAME, N bytes", "drag: NAME, N bytes")
  // and kept in Given().
  bool ExecuteSaveDialog(SaveDialog& dialog) override;
  bool CopyToClipboard(Form& form, const FileOffer& offer) override;
  bool DragOut(Control& source, const FileOffer& offer) override;
  const std::vector<FileOffer>& Given() const { return given_; }

  // The forms whose modal loops run, innermost last.
  const std::vector<Form*>& ModalStack() const { return modalStack_; }

 private:
  struct Posted {
    Control* control;  // not owned
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
  };
  struct Registration {
    Form* form;          // not owned
    DropTarget* target;  // not owned
  };
  bool DispatchOnePosted();
  void Apply(Form& form, const UserAction& action);
  void Drop(Form& form, const UserAction& action);

  std::deque<UserAction> script_;
  std::deque<Posted> posted_;
  std::vector<Form*> modalStack_;  // not owned
  std::vector<Registration> dropTargets_;
  UserAction clipboard_;  // what the last paste put on the clipboard
  std::vector<std::string> log_;
  std::vector<FileOffer> given_;
  std::vector<int> cursors_;
  int cursor_ = crDefault;
  std::vector<MonitorInfo> monitors_{MonitorInfo{{0, 0, 1024, 768}, {0, 0, 1024, 738}}};
  Rect activeBounds_;
  bool hasActiveBounds_ = false;
  std::string title_ = "calchost";
};

}  // namespace vc::ui

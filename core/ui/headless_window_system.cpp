#include "core/ui/headless_window_system.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/base/scope_exit.h"
#include "core/base/strings.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/ui/combo_box.h"
#include "core/ui/drop_target.h"
#include "core/ui/edit_box.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/list_box.h"
#include "core/ui/open_dialog.h"
#include "core/ui/popup_menu.h"

namespace vc::ui {

UserAction UserAction::ClickOn(std::string name) {
  UserAction a;
  a.kind = Kind::Click;
  a.target = std::move(name);
  return a;
}

UserAction UserAction::Press(int key, ShiftState shift) {
  UserAction a;
  a.kind = Kind::Key;
  a.key = key;
  a.shift = shift;
  return a;
}

UserAction UserAction::SelectItem(std::string listName, int index) {
  UserAction a;
  a.kind = Kind::Select;
  a.target = std::move(listName);
  a.index = index;
  return a;
}

UserAction UserAction::DoubleClickItem(std::string listName, int index) {
  UserAction a = SelectItem(std::move(listName), index);
  a.kind = Kind::DoubleClick;
  return a;
}

UserAction UserAction::TypeText(std::string editName, std::string text) {
  UserAction a;
  a.kind = Kind::Type;
  a.target = std::move(editName);
  a.text = std::move(text);
  return a;
}

UserAction UserAction::ChooseFile(std::string path) {
  UserAction a;
  a.kind = Kind::ChooseFile;
  a.files = {std::move(path)};
  return a;
}

UserAction UserAction::CancelDialog() {
  UserAction a;
  a.kind = Kind::CancelDialog;
  return a;
}

UserAction UserAction::DropFiles(std::vector<std::string> paths) {
  UserAction a;
  a.kind = Kind::DropFiles;
  a.files = std::move(paths);
  return a;
}

UserAction UserAction::DropText() {
  UserAction a;
  a.kind = Kind::DropOther;
  return a;
}

UserAction UserAction::DropVirtualFiles(std::vector<std::string> paths) {
  UserAction a = DropFiles(std::move(paths));
  a.kind = Kind::DropVirtualFiles;
  return a;
}

UserAction UserAction::DropCardText(std::string path) {
  UserAction a = ChooseFile(std::move(path));
  a.kind = Kind::DropCardText;
  return a;
}

UserAction UserAction::PasteFiles(std::vector<std::string> paths) {
  UserAction a = DropFiles(std::move(paths));
  a.kind = Kind::PasteFiles;
  a.key = 'V';
  a.shift.ctrl = true;
  return a;
}

UserAction UserAction::PasteText(std::string path) {
  UserAction a = PasteFiles({std::move(path)});
  a.kind = Kind::PasteText;
  return a;
}

UserAction UserAction::CloseWindow() { return UserAction(); }

UserAction UserAction::TypeChars(std::string text) {
  UserAction a;
  a.kind = Kind::Chars;
  a.text = std::move(text);
  return a;
}

UserAction UserAction::MouseDownAt(std::string labelName, int x, int y) {
  UserAction a;
  a.kind = Kind::MouseDown;
  a.target = std::move(labelName);
  a.x = x;
  a.y = y;
  return a;
}

std::vector<std::string> HeadlessWindowSystem::LogLines(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const auto& line : log_)
    if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line.substr(prefix.size()));
  return lines;
}

void HeadlessWindowSystem::Record(const std::string& line) {
  log_.push_back(line);
  if (OnLog) OnLog(line);
}

void HeadlessWindowSystem::FormCreated(Form&) {}

void HeadlessWindowSystem::ControlDestroying(Control& control) {
  // Messages for a freed form are dropped, as the system drops the messages
  // of a destroyed window.
  posted_.erase(std::remove_if(posted_.begin(), posted_.end(),
                               [&](const Posted& p) { return p.control == &control; }),
                posted_.end());
  dropTargets_.erase(std::remove_if(dropTargets_.begin(), dropTargets_.end(),
                                    [&](const Registration& r) { return r.form == &control; }),
                     dropTargets_.end());
}

int HeadlessWindowSystem::ShowModal(Form& form) {
  modalStack_.push_back(&form);
  form.SetVisible(true);
  auto pop = ScopeExit([this, &form] {
    modalStack_.pop_back();
    form.SetVisible(false);
  });

  form.RunHandler([&] { form.DoShow(); });
  for (;;) {
    if (form.ModalDone()) break;
    if (DispatchOnePosted()) continue;
    if (!script_.empty()) {
      UserAction action = std::move(script_.front());
      script_.pop_front();
      Apply(form, action);
      continue;
    }
    // Nobody is left to act: the user closes the window, or answers a
    // form that asks as the policy says.
    if (form.GetIdleEnd() == IdleEnd::Answer) {
      static const char* const kAnswers[] = {"close ", "yes ", "no "};
      Record(std::string("idle-answer: ") + kAnswers[int(IdleAnswer)] + form.Name());
      if (IdleAnswer == BoxAnswer::Close) form.Close();
      else form.SetModalResult(IdleAnswer == BoxAnswer::Yes ? mrOk : mrCancel);
    } else {
      Record("idle-close: " + form.Name());
      form.Close();
    }
    if (form.GetModalResult() == mrNone) form.SetModalResult(mrCancel);
    if (!form.ModalDone()) break;  // a form that refuses would wait forever
  }
  return form.GetModalResult();
}

bool HeadlessWindowSystem::DispatchOnePosted() {
  if (posted_.empty()) return false;
  Posted p = posted_.front();
  posted_.pop_front();
  RunControlHandler(*p.control, [&] { p.control->HandleMessage(p.message, p.wParam, p.lParam); });
  return true;
}

void HeadlessWindowSystem::PostMessage(Control& control, unsigned message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
  posted_.push_back({&control, message, wParam, lParam});
}

void HeadlessWindowSystem::ProcessMessages() {
  while (DispatchOnePosted()) {
  }
}

bool HeadlessWindowSystem::BringToFront(Form& form) {
  Record("front: " + form.Name());
  return true;
}

void HeadlessWindowSystem::SetScreenCursor(int cursor) {
  cursor_ = cursor;
  cursors_.push_back(cursor);
}

bool HeadlessWindowSystem::ExecuteOpenDialog(OpenDialog& dialog) {
  Record("dialog: " + dialog.InitialDir);
  if (!script_.empty() && script_.front().kind == UserAction::Kind::ChooseFile) {
    dialog.FileName = script_.front().files.at(0);
    dialog.WideFileName = WideName(dialog.FileName);
    script_.pop_front();
    return true;
  }
  if (!script_.empty() && script_.front().kind == UserAction::Kind::CancelDialog) script_.pop_front();
  return false;
}

bool HeadlessWindowSystem::ExecuteSaveDialog(SaveDialog& dialog) {
  Record("save-dialog: " + dialog.InitialDir + "|" + dialog.FileName);
  if (!script_.empty() && script_.front().kind == UserAction::Kind::ChooseFile) {
    dialog.FileName = script_.front().files.at(0);
    dialog.WideFileName = WideName(dialog.FileName);
    script_.pop_front();
    return true;
  }
  if (!script_.empty() && script_.front().kind == UserAction::Kind::CancelDialog) script_.pop_front();
  return false;
}

bool HeadlessWindowSystem::CopyToClipboard(Form&, const FileOffer& offer) {
  Record("clipboard: " + CurrentPlatform().WideToAnsi(offer.fileName) + ", " + std::to_string(offer.contents.size()) +
         " bytes");
  given_.push_back(offer);
  return true;
}

bool HeadlessWindowSystem::DragOut(Control&, const FileOffer& offer) {
  Record("drag: " + CurrentPlatform().WideToAnsi(offer.fileName) + ", " + std::to_string(offer.contents.size()) +
         " bytes");
  given_.push_back(offer);
  return true;
}

void HeadlessWindowSystem::ShowPlainMessage(const std::string& text) { Record("plain: " + text); }

int HeadlessWindowSystem::TrackPopupMenu(Control&, const TPopupMenu& menu, TPoint screen) {
  Record("popup: " + menu.Name + " at " + std::to_string(screen.X) + "," + std::to_string(screen.Y));
  return MenuChoice;
}

void HeadlessWindowSystem::RegisterDropTarget(Form& form, DropTarget& target) {
  dropTargets_.push_back({&form, &target});
  Record("drop-target: " + form.Name());
}

void HeadlessWindowSystem::RevokeDropTarget(Form& form) {
  dropTargets_.erase(std::remove_if(dropTargets_.begin(), dropTargets_.end(),
                                    [&](const Registration& r) { return r.form == &form; }),
                     dropTargets_.end());
  Record("drop-revoked: " + form.Name());
}

void HeadlessWindowSystem::PlayWave(const std::string& waveFile) {
  Record("sound: " + std::to_string(waveFile.size()) + " bytes");
}

bool HeadlessWindowSystem::ActiveFormBounds(Rect& bounds) {
  if (!hasActiveBounds_) return false;
  bounds = activeBounds_;
  return true;
}

int HeadlessWindowSystem::TextWidth(const TFont& font, const std::string& text) {
  return int(text.size()) * (font.Bold() ? 7 : 6);
}

void HeadlessWindowSystem::Apply(Form& form, const UserAction& action) {
  switch (action.kind) {
    case UserAction::Kind::Click: {
      auto* control = dynamic_cast<Control*>(form.FindComponent(action.target));
      if (!control) return Record("error: no control " + action.target);
      form.DispatchClick(*control);
      return;
    }
    case UserAction::Kind::Key:
      form.DispatchKey(action.key, action.shift);
      return;
    case UserAction::Kind::Chars:
      for (char c : action.text) form.DispatchChar(c);
      return;
    case UserAction::Kind::Select: {
      Component* found = form.FindComponent(action.target);
      if (auto* combo = dynamic_cast<ComboBox*>(found))
        form.RunHandler([&] { combo->UserSelect(action.index); });
      else if (auto* list = dynamic_cast<ListBox*>(found))
        form.RunHandler([&] {
          list->SetFocus();  // as a click on it does
          list->UserSelect(action.index);
        });
      else
        Record("error: no list " + action.target);
      return;
    }
    case UserAction::Kind::DoubleClick: {
      auto* list = dynamic_cast<ListBox*>(form.FindComponent(action.target));
      if (!list) return Record("error: no list box " + action.target);
      form.RunHandler([&] {
        list->SetFocus();
        list->UserDoubleClick(action.index);
      });
      return;
    }
    case UserAction::Kind::Type: {
      auto* edit = dynamic_cast<EditBox*>(form.FindComponent(action.target));
      if (!edit) return Record("error: no edit box " + action.target);
      form.RunHandler([&] {
        edit->SetFocus();
        edit->UserType(action.text);
      });
      return;
    }
    case UserAction::Kind::DropFiles:
    case UserAction::Kind::DropOther:
    case UserAction::Kind::DropVirtualFiles:
    case UserAction::Kind::DropCardText:
      Drop(form, action);
      return;
    case UserAction::Kind::PasteFiles:
    case UserAction::Kind::PasteText: {
      clipboard_ = action;
      form.DispatchKey(action.key, action.shift);
      return;
    }
    case UserAction::Kind::ChooseFile:
    case UserAction::Kind::CancelDialog:
      return Record("error: no dialog is open");
    case UserAction::Kind::CloseBox:
      form.Close();
      return;
    case UserAction::Kind::MouseDown: {
      auto* label = dynamic_cast<HtmlLabel*>(form.FindComponent(action.target));
      if (!label) return Record("error: no label " + action.target);
      form.RunHandler([&] { label->MouseDown(action.x, action.y); });
      return;
    }
  }
}

namespace {

// What a script's drop or paste carries, offered as the Windows data
// objects of each kind offer it.
class ScriptedDropData : public DropData {
 public:
  explicit ScriptedDropData(const UserAction& action) : action_(action) {}
  bool Offers(DropFormat format) override {
    switch (action_.kind) {
      case UserAction::Kind::DropFiles:
      case UserAction::Kind::PasteFiles:
        // The shell offers the names as text too.
        return format == DropFormat::Files || format == DropFormat::UnicodeText;
      case UserAction::Kind::DropVirtualFiles:
        return format == DropFormat::VirtualFiles;
      case UserAction::Kind::DropCardText:
      case UserAction::Kind::PasteText:
      case UserAction::Kind::DropOther:
        return format == DropFormat::UnicodeText || format == DropFormat::AnsiText;
      default:
        return false;
    }
  }
  std::vector<FileName> DroppedFiles() override {
    if (!Offers(DropFormat::Files)) throw Error("No files in the drop.");
    std::vector<FileName> files;
    for (const std::string& file : action_.files) files.push_back(FileName{file, WideName(file)});
    return files;
  }
  std::vector<std::string> VirtualFileNames() override {
    if (!Offers(DropFormat::VirtualFiles)) throw Error("No virtual files in the drop.");
    std::vector<std::string> names;
    for (const std::string& file : action_.files) names.push_back(ExtractFileName(file));
    return names;
  }
  std::string VirtualFileContents(std::size_t index, std::size_t limit) override {
    if (!Offers(DropFormat::VirtualFiles) || index >= action_.files.size())
      throw Error("No such virtual file.");
    return Bounded(FileBytes(action_.files[index]), limit);
  }
  std::string VirtualFileStart(std::size_t index, std::size_t count) override {
    return VirtualFileContents(index, std::string::npos - 1).substr(0, count);
  }
  std::string Text(DropFormat format, std::size_t limit) override {
    if (!Offers(format)) throw Error("No such text in the drop.");
    std::string text;
    if (action_.kind == UserAction::Kind::DropCardText || action_.kind == UserAction::Kind::PasteText)
      text = FileBytes(action_.files.at(0));
    else if (action_.kind == UserAction::Kind::DropOther)
      text = "Text";
    else
      for (const std::string& file : action_.files) text += file + "\r\n";
    text = text.substr(0, text.find('\0'));
    if (format == DropFormat::AnsiText) return Bounded(CurrentPlatform().WideToAnsi(WideName(text)), limit);
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : WideName(text)) {
      bytes += char(unit & 0xFF);
      bytes += char(unit >> 8);
    }
    return Bounded(bytes, limit);
  }

 private:
  static std::string FileBytes(const std::string& path) {
    std::string bytes;
    if (!CurrentPlatform().ReadFile(path, bytes)) throw Error("Cannot read " + path);
    return bytes;
  }
  static std::string Bounded(std::string bytes, std::size_t limit) {
    if (bytes.size() > limit) throw Error("More than the limit.");
    return bytes;
  }

  UserAction action_;
};

}  // namespace

std::u16string WideName(const std::string& text) {
  return IsValidUtf8(text) ? Utf8ToUtf16(text) : CurrentPlatform().AnsiToWide(text);
}

void HeadlessWindowSystem::Drop(Form& form, const UserAction& action) {
  auto it = std::find_if(dropTargets_.begin(), dropTargets_.end(),
                         [&](const Registration& r) { return r.form == &form; });
  if (it == dropTargets_.end()) return Record("error: the window takes no drops");
  ScriptedDropData data(action);
  Record(std::string("drag-effect: ") +
         (it->target->DragEffect(data) == kDropEffectNone ? "none" : "copy"));
  it->target->Drop(data);
}

std::unique_ptr<DropData> HeadlessWindowSystem::ClipboardData() {
  return std::make_unique<ScriptedDropData>(clipboard_);
}

}  // namespace vc::ui

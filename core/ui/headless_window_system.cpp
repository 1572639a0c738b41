#include "core/ui/headless_window_system.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/base/scope_exit.h"
#include "core/ui/combo_box.h"
#include "core/ui/drop_target.h"
#include "core/ui/edit_box.h"
#include "core/ui/form.h"
#include "core/ui/html_label.h"
#include "core/ui/list_box.h"
#include "core/ui/open_dialog.h"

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
    script_.pop_front();
    return true;
  }
  if (!script_.empty() && script_.front().kind == UserAction::Kind::CancelDialog) script_.pop_front();
  return false;
}

void HeadlessWindowSystem::ShowPlainMessage(const std::string& text) { Record("plain: " + text); }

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
      Drop(form, action);
      return;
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

// What a script's drop carries: files as one CF_HDROP entry, or text only.
class ScriptedDropData : public DropData {
 public:
  explicit ScriptedDropData(const UserAction& action) : action_(action) {}
  std::vector<std::uint32_t> Formats() override {
    const std::uint32_t cfText = 1, cfUnicodeText = 13;
    if (action_.kind == UserAction::Kind::DropFiles) return {cfUnicodeText, kClipboardFormatHDrop};
    return {cfText, cfUnicodeText};
  }
  bool QueryGetData(std::uint32_t format) override {
    auto formats = Formats();
    return std::find(formats.begin(), formats.end(), format) != formats.end();
  }
  std::vector<std::string> DroppedFiles() override {
    if (action_.kind != UserAction::Kind::DropFiles) throw Error("No files in the drop.");
    return action_.files;
  }

 private:
  const UserAction& action_;
};

}  // namespace

void HeadlessWindowSystem::Drop(Form& form, const UserAction& action) {
  auto it = std::find_if(dropTargets_.begin(), dropTargets_.end(),
                         [&](const Registration& r) { return r.form == &form; });
  if (it == dropTargets_.end()) return Record("error: the window takes no drops");
  ScriptedDropData data(action);
  it->target->Drop(data);
}

}  // namespace vc::ui

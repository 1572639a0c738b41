#include "core/ui/form.h"

#include "core/base/error.h"
#include "core/ui/input_policy.h"
#include "core/ui/page_keys.h"
#include "core/ui/window_system.h"

namespace vc::ui {

Form::Form(Component* owner, std::string className, std::string name)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TForm");
  SetVisible(false);
}

Form::~Form() = default;

void Form::Initialize() {
  FormCreate();
  created_ = true;
  // As a window gets its first size when it is made.
  RunHandler([this] { FormResize(); });
  if (WindowSystem* ws = ActiveWindowSystem()) ws->FormCreated(*this);
}

void Form::BeforeDestruction() {
  if (created_) {
    created_ = false;
    FormDestroy();
  }
  Control::BeforeDestruction();
}

void Form::Resized() {
  if (created_) RunHandler([this] { FormResize(); });
}

void Form::FormKeyDown(int&, ShiftState) {}

bool Form::HandleMessage(unsigned message, std::uintptr_t, std::intptr_t) {
  if (message == WM_CLOSE_) {
    Close();
    return true;
  }
  return false;
}

int Form::ShowModal() {
  modal_ = true;
  modalResult_ = mrNone;
  int result = mrCancel;
  try {
    result = CurrentWindowSystem().ShowModal(*this);
  } catch (...) {
    modal_ = false;
    throw;
  }
  modal_ = false;
  return result;
}

void Form::Close() {
  // A modal form only sets its result; the modal loop then asks
  // FormCloseQuery once (ModalDone), as for a button that sets a result.
  if (modal_) {
    modalResult_ = mrCancel;
  } else if (FormCloseQuery()) {
    SetVisible(false);
  }
}

bool Form::ModalDone() {
  return ui::ModalDone(modalResult_, [this] {
    bool allowed = true;
    RunHandler([&] { allowed = FormCloseQuery(); });
    return allowed;
  });
}

void Form::SetModalResult(int result) {
  modalResult_ = result;
}

void Form::SetActiveControl(Control* control) {
  if (activeControl_ == control) return;
  Control* previous = activeControl_;
  activeControl_ = control;
  if (previous) RunHandler([&] { previous->DoExit(); });
  if (control) RunHandler([&] { control->DoEnter(); });
}

void Form::SetBorderWidth(int width) {
  if (borderWidth_ == width) return;
  borderWidth_ = width;
  Changed();
}

void Form::DoShow() {
  FormShow();
}

bool Form::DispatchKey(int key, ShiftState shift) {
  bool used = false;
  RunHandler([&] {
    if (keyPreview_) FormKeyDown(key, shift);
    if (key == 0) {
      used = true;
    } else if (activeControl_ && activeControl_->Showing() && activeControl_->Enabled()) {
      used = activeControl_->KeyDown(key, shift);
    }
    if (!used && key != 0) used = TurnPageByKey(*this, key, shift);
  });
  return used;
}

bool Form::DispatchChar(char c) {
  bool used = false;
  RunHandler([&] {
    if (activeControl_ && activeControl_->Showing() && activeControl_->Enabled())
      used = activeControl_->KeyPress(c);
  });
  return used;
}

void Form::DispatchClick(Control& control) {
  RunHandler([&] {
    if (!control.Showing() || !control.Enabled()) return;
    if (control.CanFocus()) control.SetFocus();
    control.Click();
  });
}

void RunControlHandler(Control& control, const std::function<void()>& handler) {
  if (Form* form = control.ParentForm())
    form->RunHandler(handler);
  else
    handler();
}

void Form::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    if (WindowSystem* ws = ActiveWindowSystem()) ws->ShowPlainMessage(e.what());
  }
}

}  // namespace vc::ui

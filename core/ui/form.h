#pragma once
// Forms: the top-level controls with the life of a modal window. Creation is
// two-phase, so that FormCreate runs on the fully built derived form:
// Form::Create<T>(owner, ...) constructs, runs FormCreate, then lets the
// window system build the window. Freeing runs FormDestroy first.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "core/ui/control.h"

namespace vc::ui {

enum class BorderStyle { None, Single, Sizeable, Dialog };
enum class Position { Designed, ScreenCenter };
// How a person who does nothing more ends a form that is left idle (the
// headless window system plays that person): by its close box, or, for a
// form that asks something (a message box), by the answer its policy gives.
enum class IdleEnd { CloseBox, Answer };

class Form : public Control {
 public:
  Form(Component* owner, std::string className, std::string name);
  ~Form() override;

  template <typename T, typename... Args>
  static Owned<T> Create(Component* owner, Args&&... args) {
    Owned<T> form(new T(owner, std::forward<Args>(args)...));
    form->Initialize();
    return form;
  }

  // Event handlers (virtual, as the forms override them).
  virtual void FormCreate() {}
  virtual void FormShow() {}
  // False refuses the close.
  virtual bool FormCloseQuery() { return true; }
  virtual void FormDestroy() {}
  // The form's client size changed; also runs once after FormCreate.
  virtual void FormResize() {}
  // Key preview: sees keys before the focused control; set key to 0 to
  // swallow it.
  virtual void FormKeyDown(int& key, ShiftState shift);
  // Messages by number; the base closes on WM_CLOSE. True when handled.
  bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

  int ShowModal();
  bool IsModal() const { return modal_; }
  // A modal form ends its loop with mrCancel (FormCloseQuery is asked when
  // the loop ends); any other form is hidden when FormCloseQuery allows it.
  void Close();
  // Asked by a modal loop before each step: true once the form has a modal
  // result that FormCloseQuery accepts; a refused result is cleared
  // (ModalDone in input_policy.h).
  bool ModalDone();
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int result);

  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  Control* ActiveControl() const { return activeControl_; }  // not owned
  void SetActiveControl(Control* control);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }
  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle style) { borderStyle_ = style; }
  Position GetPosition() const { return position_; }
  void SetPosition(Position position) { position_ = position; }
  bool FormStyleStayOnTop() const { return stayOnTop_; }
  void SetFormStyleStayOnTop(bool on) { stayOnTop_ = on; }
  IdleEnd GetIdleEnd() const { return idleEnd_; }
  void SetIdleEnd(IdleEnd end) { idleEnd_ = end; }
  // A margin in the form's colour between the frame and the client area;
  // the client size does not include it.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  // Whether the caption shows the program's icon; a message box shows none.
  bool CaptionIcon() const { return captionIcon_; }
  void SetCaptionIcon(bool shown) { captionIcon_ = shown; }
  int MaxHeight() const { return maxHeight_; }
  void SetMaxHeight(int height) { maxHeight_ = height; }
  // Client size; the window system adds the frame.
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientHeight(int height) { SetHeight(maxHeight_ > 0 && height > maxHeight_ ? maxHeight_ : height); }

  // --- input from the window system ---
  // Runs the form's show steps (FormShow).
  void DoShow();
  // A key pressed while the form is active: preview first, then the
  // focused control. True when one of them used the key up (the preview set
  // it to 0, or the control took it): it must not reach a window then.
  bool DispatchKey(int key, ShiftState shift);
  // A character typed while the form is active, for the focused control;
  // true when it used it.
  bool DispatchChar(char c);
  // A click on one of the form's controls: a control that can take the
  // focus takes it first, as a click gives it.
  void DispatchClick(Control& control);
  // Runs an event handler as the GUI library does: an error that escapes it
  // is shown in the plain message dialog and the window goes on.
  void RunHandler(const std::function<void()>& handler);

 protected:
  void BeforeDestruction() override;
  // Runs FormResize once the form is created.
  void Resized() override;

 private:
  void Initialize();

  bool modal_ = false;
  int modalResult_ = mrNone;
  bool keyPreview_ = false;
  bool created_ = false;
  Control* activeControl_ = nullptr;  // not owned
  int helpContext_ = 0;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  Position position_ = Position::Designed;
  bool stayOnTop_ = false;
  IdleEnd idleEnd_ = IdleEnd::CloseBox;
  int maxHeight_ = 0;
  int borderWidth_ = 0;
  bool captionIcon_ = true;
};

// Runs an event handler of a control as its form runs handlers (an error
// is shown and the window goes on); plainly for a control on no form.
void RunControlHandler(Control& control, const std::function<void()>& handler);

}  // namespace vc::ui

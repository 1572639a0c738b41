#pragma once
// Controls: components with a parent, bounds, visibility, colour, font and
// caption. The window system is told of every change so that a real window
// can follow; the model never draws.
//
// The model decides every control's bounds, aligned ones included: after
// any change that moves aligned children (a size, a visibility, an
// alignment, a bevel, a font) they are placed again by AlignChildren
// (alignment.h), so a window system only applies Bounds(), relative to the
// parent's client area.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ui/component.h"
#include "core/ui/types.h"

namespace vc::ui {

class Form;

// The font of a control until it is given one: Tahoma, 8 point, black.
TFont DefaultControlFont();

class Control : public Component {
 public:
  Control(Component* owner, std::string className, std::string name = std::string());
  ~Control() override;

  Control* Parent() const { return parent_; }  // not owned
  void SetParent(Control* parent);
  const std::vector<Control*>& Children() const { return children_; }  // not owned
  // The form this control sits on (itself for a form).
  Form* ParentForm();

  const Rect& Bounds() const { return bounds_; }
  void SetBounds(const Rect& bounds);
  void SetBounds(int left, int top, int width, int height) { SetBounds({left, top, width, height}); }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  void SetHeight(int height) { SetBounds({bounds_.left, bounds_.top, bounds_.width, height}); }
  void SetWidth(int width) { SetBounds({bounds_.left, bounds_.top, width, bounds_.height}); }

  Align GetAlign() const { return align_; }
  void SetAlign(Align align);
  // Where aligned children go, in this control's client coordinates: the
  // whole client area, less what the control draws around its children.
  virtual Rect ClientArea() const { return Rect{0, 0, bounds_.width, bounds_.height}; }
  // Places the aligned children again; it runs by itself after each change
  // that moves them.
  void Realign();
  // Moves the control to the start of its parent's children: it is aligned
  // first of its kind (a bottom-aligned one lowest) and lies below its
  // siblings.
  void SendToBack();

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible itself and every parent up to the form.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }

  TColor GetColor() const { return color_; }
  void SetColor(TColor color);
  const TFont& GetFont() const { return font_; }
  void SetFont(const TFont& font);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Input, as the window system delivers it.
  std::function<void(Control&)> OnClick;
  virtual void Click();
  // A key for the focused control; true when it used the key (the window
  // system then hands it to no one else).
  virtual bool KeyDown(int key, ShiftState shift);
  // A typed character for the focused control; true when it used it.
  virtual bool KeyPress(char c);
  virtual bool CanFocus() const;
  void SetFocus();
  // The control became (stopped being) its form's active control.
  virtual void DoEnter() {}
  virtual void DoExit() {}

  // Messages by number, posted to this control and handled later by the
  // window system's loop; true when handled.
  virtual bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void PostMessage(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  // Tells the window system that the control must follow its model.
  void Changed();

 protected:
  void BeforeDestruction() override;
  // The control's size changed; its window (if any) and its aligned
  // children have followed already.
  virtual void Resized() {}

 private:
  // The parent aligns again when this aligned control changed.
  void RealignParent();

  Control* parent_ = nullptr;       // not owned
  std::vector<Control*> children_;  // not owned
  Rect bounds_;
  Align align_ = Align::None;
  bool aligning_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  TColor color_ = clBtnFace;
  TFont font_ = DefaultControlFont();
  std::string caption_;
};

}  // namespace vc::ui

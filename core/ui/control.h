#pragma once
// Controls: components with a parent, bounds, visibility, colour, font and
// caption. The window system is told of every change so that a real window
// can follow; the model never draws.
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
  // A key for the focused control; true when it used the key.
  virtual bool KeyDown(int key, ShiftState shift);
  virtual bool CanFocus() const;
  void SetFocus();

  // Tells the window system that the control must follow its model.
  void Changed();

 protected:
  void BeforeDestruction() override;

 private:
  Control* parent_ = nullptr;       // not owned
  std::vector<Control*> children_;  // not owned
  Rect bounds_;
  Align align_ = Align::None;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  TColor color_ = clBtnFace;
  TFont font_ = DefaultControlFont();
  std::string caption_;
};

}  // namespace vc::ui

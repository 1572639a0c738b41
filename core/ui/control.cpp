#include "core/ui/control.h"

#include <algorithm>

#include "core/base/scope_exit.h"

#include "core/ui/alignment.h"
#include "core/ui/form.h"
#include "core/ui/window_system.h"

namespace vc::ui {

TFont DefaultControlFont() { return TFont{"Tahoma", -11, clBlack, {}}; }

Control::Control(Component* owner, std::string className, std::string name)
    : Component(owner, std::move(className), std::move(name)) {
  AddAncestor("TControl");
  Publish("Color", [this] { return std::int64_t(color_); },
          [this](std::int64_t v) { SetColor(TColor(v)); });
  Publish("Visible", [this] { return std::int64_t(visible_); },
          [this](std::int64_t v) { SetVisible(v != 0); });
  Publish("Enabled", [this] { return std::int64_t(enabled_); },
          [this](std::int64_t v) { SetEnabled(v != 0); });
  Publish("Left", [this] { return std::int64_t(bounds_.left); },
          [this](std::int64_t v) { SetBounds({int(v), bounds_.top, bounds_.width, bounds_.height}); });
  Publish("Top", [this] { return std::int64_t(bounds_.top); },
          [this](std::int64_t v) { SetBounds({bounds_.left, int(v), bounds_.width, bounds_.height}); });
  Publish("Width", [this] { return std::int64_t(bounds_.width); },
          [this](std::int64_t v) { SetWidth(int(v)); });
  Publish("Height", [this] { return std::int64_t(bounds_.height); },
          [this](std::int64_t v) { SetHeight(int(v)); });
}

Control::~Control() {
  for (Control* child : children_) child->parent_ = nullptr;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void Control::BeforeDestruction() {
  if (WindowSystem* ws = ActiveWindowSystem()) ws->ControlDestroying(*this);
}

void Control::SetParent(Control* parent) {
  if (parent_ == parent) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  Control* previous = parent_;
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changed();
  if (align_ != Align::None) {
    if (previous) previous->Realign();
    RealignParent();
  }
}

void Control::SendToBack() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.insert(siblings.begin(), this);
  Changed();
  RealignParent();
}

void Control::Realign() {
  if (aligning_) return;
  // A child placed here tells its parent again; this call is that parent.
  aligning_ = true;
  auto done = ScopeExit([this] { aligning_ = false; });
  AlignChildren(*this);
}

void Control::RealignParent() {
  if (parent_ && align_ != Align::None) parent_->Realign();
}

Form* Control::ParentForm() {
  Control* c = this;
  while (c && !c->InheritsFrom("TForm")) c = c->parent_;
  return static_cast<Form*>(c);
}

void Control::SetBounds(const Rect& bounds) {
  if (bounds_ == bounds) return;
  const bool resized = bounds.width != bounds_.width || bounds.height != bounds_.height;
  bounds_ = bounds;
  Changed();
  if (resized) Realign();
  RealignParent();
  if (resized) Resized();
}

void Control::SetAlign(Align align) {
  if (align_ == align) return;
  align_ = align;
  Changed();
  if (parent_) parent_->Realign();
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
  RealignParent();
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void Control::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void Control::SetFont(const TFont& font) {
  font_ = font;
  Changed();
  // A page control's tabs follow its font, and so does its display area.
  Realign();
}

void Control::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

void Control::Click() {
  if (OnClick) OnClick(*this);
}

bool Control::KeyDown(int, ShiftState) { return false; }

bool Control::KeyPress(char) { return false; }

bool Control::HandleMessage(unsigned, std::uintptr_t, std::intptr_t) { return false; }

void Control::PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  CurrentWindowSystem().PostMessage(*this, message, wParam, lParam);
}

bool Control::CanFocus() const { return false; }

void Control::SetFocus() {
  if (Form* form = ParentForm()) form->SetActiveControl(this);
}

void Control::Changed() {
  if (WindowSystem* ws = ActiveWindowSystem()) ws->ControlChanged(*this);
}

}  // namespace vc::ui

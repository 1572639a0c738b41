#include "shell/win32/form_keys.h"

#include "core/ui/flat_button.h"
#include "core/ui/input_policy.h"
#include "core/ui/tab_walk.h"
#include "shell/win32/form_window.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

void CollectTabStops(Win32WindowSystem& system, ui::Control& parent,
                     std::vector<ui::Control*>& out) {
  for (ui::Control* child : parent.Children()) {
    if (!child->Showing() || !child->Enabled()) continue;
    HWND window = system.HandleOf(*child);
    if (child->TabStop() && child->CanFocus() && window && ::IsWindowVisible(window))
      out.push_back(child);
    CollectTabStops(system, *child, out);
  }
}

void CollectButtons(ui::Control& parent, std::vector<ui::FlatButton*>& out) {
  for (ui::Control* child : parent.Children()) {
    if (auto* button = dynamic_cast<ui::FlatButton*>(child)) out.push_back(button);
    CollectButtons(*child, out);
  }
}

char UpperCp1252(char c) {
  char text[2] = {c, 0};
  ::CharUpperBuffA(text, 1);
  return text[0];
}

bool ClickShortcut(Win32WindowSystem& system, ui::Form& form, char typed) {
  std::vector<ui::FlatButton*> buttons;
  CollectButtons(form, buttons);
  for (ui::FlatButton* button : buttons) {
    const char shortcut = ui::CaptionShortcut(button->Caption());
    if (!shortcut || UpperCp1252(shortcut) != UpperCp1252(typed)) continue;
    if (!button->Showing() || !button->Enabled() || !system.HandleOf(*button)) continue;
    form.DispatchClick(*button);
    return true;
  }
  return false;
}

void MoveFocus(Win32WindowSystem& system, FormWindow& window, bool forward) {
  ui::Form& form = window.Form();
  // A label that moved to its next link stays the active control.
  ui::Control* next = ui::WalkTab(TabOrder(system, form), form.ActiveControl(), forward);
  if (!next) return;
  form.SetActiveControl(next);
  window.FocusActiveControl();
}

ui::ShiftState CurrentShiftState(const MSG& message) {
  ui::ShiftState shift;
  shift.shift = ::GetKeyState(VK_SHIFT) < 0;
  shift.ctrl = ::GetKeyState(VK_CONTROL) < 0;
  // F10 comes as a system key without Alt: only the context bit says Alt.
  const bool altBit = (message.lParam & (LPARAM(1) << 29)) != 0;
  shift.alt = (message.message == WM_SYSKEYDOWN && altBit) || ::GetKeyState(VK_MENU) < 0;
  return shift;
}

}  // namespace

std::vector<ui::Control*> TabOrder(Win32WindowSystem& system, ui::Form& form) {
  std::vector<ui::Control*> order;
  CollectTabStops(system, form, order);
  ui::PlaceSplittersBesidePanes(order);
  return order;
}

void MatchFocus(Win32WindowSystem& system, FormWindow& window) {
  ui::Form& form = window.Form();
  if (form.ActiveControl() != window.seenActiveControl) {
    window.FocusActiveControl();
    return;
  }
  ControlWindow* focused = system.WindowOf(::GetFocus());
  // A drop-down list's inner parts report their list as the focus owner.
  if (!focused) focused = system.WindowOf(::GetParent(::GetFocus()));
  if (!focused || &focused->Model() == &form || focused->Model().ParentForm() != &form) return;
  form.SetActiveControl(&focused->Model());
  window.seenActiveControl = &focused->Model();
}

bool PreTranslateFormKey(Win32WindowSystem& system, const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN &&
      message.message != WM_SYSCHAR)
    return false;
  ui::Form* form = system.FormOfWindow(message.hwnd);
  auto* window = form ? dynamic_cast<FormWindow*>(system.WindowOf(*form)) : nullptr;
  if (!window) return false;
  if (message.message == WM_SYSCHAR) return ClickShortcut(system, *form, char(message.wParam));

  MatchFocus(system, *window);
  const ui::ShiftState shift = CurrentShiftState(message);
  if (message.wParam == VK_TAB && !shift.ctrl && !shift.alt) {
    MoveFocus(system, *window, !shift.shift);
    return true;
  }
  const bool used = form->DispatchKey(int(message.wParam), shift);
  // The handler may have moved the focus in the model (arrow keys of a box).
  if (system.WindowOf(*form) == window) MatchFocus(system, *window);
  // A key the form used up goes no further: an edit box would beep at
  // Enter, and an arrow key the form gave a meaning would move its caret.
  return used;
}

}  // namespace vc::win

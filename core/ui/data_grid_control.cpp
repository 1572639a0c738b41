#include "core/ui/data_grid_control.h"

#include "core/ui/form.h"
#include "core/ui/window_system.h"

namespace vc::ui {

TShiftState GridShiftState(ShiftState shift) {
  TShiftState state;
  state.Set(TShiftFlag::ssShift, shift.shift);
  state.Set(TShiftFlag::ssCtrl, shift.ctrl);
  state.Set(TShiftFlag::ssAlt, shift.alt);
  return state;
}

void DataGridControl::Resized() {
  if (OnMeasureClient)
    OnMeasureClient();
  else
    Grid.SetClientSize(Width(), Height());
}

DataGridControl::DataGridControl(Component* owner, std::string name)
    : Control(owner, "TDataGrid", std::move(name)) {
  SetTabStop(true);
  SetColor(clWhite);
  Grid.SetView(this);
  Grid.ShowPlainMessage = [](const std::string& text) {
    if (WindowSystem* ws = ActiveWindowSystem()) ws->ShowPlainMessage(text);
  };
}

DataGridControl::~DataGridControl() { Grid.SetView(nullptr); }

bool DataGridControl::KeyDown(int key, ShiftState shift) {
  // The column's menu, from the cell's editor as from the grid: the editor
  // stands for its cell (its own menu stays behind Ctrl, as with the mouse).
  if (IsContextMenuKey(key, shift) && ContextMenu(std::nullopt)) return true;
  const TShiftState state = GridShiftState(shift);
  if (Grid.EditorFocused()) {
    if (OnReadEditor) OnReadEditor();
    Grid.EditorKeyDown(key, state);
    // Natively the editor model moves the caret and deletes; a real edit
    // control does that itself once the key reaches it.
    if (key != 0 && !realEditors_ && Grid.ActiveEditor() && Grid.ActiveEditor()->EditKey(key, state))
      key = 0;
  } else {
    Grid.KeyDown(key, state);
  }
  return key == 0;
}

bool DataGridControl::KeyPress(char c) {
  if (Grid.EditorFocused()) {
    if (realEditors_) return false;
    Grid.EditorKeyPress(c);
  } else {
    Grid.KeyPress(c);
  }
  return true;
}

void DataGridControl::DoEnter() { Grid.FocusEntered(); }

void DataGridControl::DoExit() { Grid.FocusLeft(); }

bool DataGridControl::HandleMessage(unsigned message, std::uintptr_t, std::intptr_t) {
  if (message != kExternalLookupMessage && message != kGridFocusMessage) return false;
  Grid.HandleGridMessage(message);
  return true;
}

void DataGridControl::InvalidateRect(const TRect& rect) {
  if (OnInvalidate) OnInvalidate(&rect);
}

void DataGridControl::InvalidateAll() {
  if (OnInvalidate) OnInvalidate(nullptr);
}

void DataGridControl::EditorChanged() {
  if (OnEditorChanged) OnEditorChanged();
}

void DataGridControl::PostToGrid(unsigned message) { PostMessage(message); }

void DataGridControl::FocusGrid() {
  SetFocus();
  Grid.SetEditorFocused(false);
  if (OnFocusGrid) OnFocusGrid();
}

TPoint DataGridControl::ClientToScreen(TPoint point) {
  if (OnClientToScreen) return OnClientToScreen(point);
  // Without a window: the control's place on its form, the form's on the
  // screen.
  for (const Control* c = this; c; c = c->Parent()) {
    point.X += c->Left();
    point.Y += c->Top();
  }
  return point;
}

int DataGridControl::TextWidth(const TFont& font, const std::string& text) {
  WindowSystem* ws = ActiveWindowSystem();
  return ws ? ws->TextWidth(font, text) : int(text.size()) * 6;
}

int DataGridControl::TextHeight(const TFont& font) {
  WindowSystem* ws = ActiveWindowSystem();
  return ws ? ws->TextHeight(font) : 13;
}

}  // namespace vc::ui

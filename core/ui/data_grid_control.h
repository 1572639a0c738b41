#pragma once
// The order-line grid as a control of the window framework: it owns its
// TDataGrid and is that grid's view. Keys and typed characters go to the
// grid, or to its active editor while the editor has the keyboard; posted
// grid messages come back through HandleMessage. Natively the editor models
// take the typing; a window system with real edit controls says so with
// SetRealEditors and then only keys the grid uses are taken here.
#include <functional>
#include <optional>
#include <string>

#include "core/grid/data_grid.h"
#include "core/ui/control.h"

namespace vc::ui {

class DataGridControl : public Control, public TGridView {
 public:
  DataGridControl(Component* owner, std::string name);
  ~DataGridControl() override;

  TDataGrid Grid;

  bool CanFocus() const override { return true; }
  bool KeyDown(int key, ShiftState shift) override;
  bool KeyPress(char c) override;
  void DoEnter() override;
  void DoExit() override;
  bool HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

  // Opens a column's popup menu over the grid (ColumnMenuPlace says which
  // and where): a right click gives its client point, the keyboard none.
  // False when that column has no menu that pops up by itself.
  bool ContextMenu(std::optional<TPoint> clientPoint);

  bool RealEditors() const { return realEditors_; }
  void SetRealEditors(bool on) { realEditors_ = on; }

  // The window's side of the view (all optional).
  std::function<void(const TRect* rect)> OnInvalidate;  // nullptr: everything
  std::function<void()> OnEditorChanged;
  std::function<void()> OnFocusGrid;
  std::function<TPoint(TPoint)> OnClientToScreen;
  // Before a key is routed while the editor has the keyboard: the window
  // reads the real control's caret into the editor model.
  std::function<void()> OnReadEditor;
  // After the control was sized: the window gives the grid its real client
  // area (without its scroll bars). Without a window the grid's client
  // area is the control's whole size.
  std::function<void()> OnMeasureClient;

  // --- TGridView ---
  void InvalidateRect(const TRect& rect) override;
  void InvalidateAll() override;
  void EditorChanged() override;
  void PostToGrid(unsigned message) override;
  void FocusGrid() override;
  TPoint ClientToScreen(TPoint point) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;

 protected:
  void Resized() override;

 private:
  bool realEditors_ = false;
};

// The framework's shift state as the grid's.
TShiftState GridShiftState(ShiftState shift);

// The keys that open a control's popup menu without a mouse: Shift+F10
// and the Applications key, as everywhere in the system.
bool IsContextMenuKey(int key, ShiftState shift);

// Which column's menu opens over the grid, and where (client coordinates).
// A right click at a point: the menu of the data cell's column under it, at
// the point. The keyboard (no point): the current column's, at the current
// cell's bottom left corner, as a right click on it would. No menu over a
// fixed cell, outside the cells, or for a column without a menu that pops
// up by itself.
struct GridMenuPlace {
  TPopupMenu* menu = nullptr;  // not owned
  TPoint at;
};
GridMenuPlace ColumnMenuPlace(const TDataGrid& grid, std::optional<TPoint> clientPoint);

}  // namespace vc::ui

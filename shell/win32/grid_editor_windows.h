#pragma once
// The real edit controls behind the grid's in-place editors: for the active
// editor model one control is placed over its cell and follows the model
// (text, selection, font, colours, read-only state, list items), and what
// the user types goes back into the model. A memo for the second line, an
// edit for plain text, an edit that takes only numbers, an edit with an
// ellipsis button for look-ups and a drop-down list (an editable one when
// the column's ButtonExists is off). Every control is a child of the grid
// window and is destroyed with it.
#include "shell/win32/win32_api.h"

#include <string>
#include <vector>

#include "core/grid/data_grid.h"

namespace vc::ui {
class DataGridControl;
}

namespace vc::win {

class Win32WindowSystem;

class GridEditorWindows {
 public:
  GridEditorWindows(Win32WindowSystem& system, ui::DataGridControl& control, HWND grid);
  GridEditorWindows(const GridEditorWindows&) = delete;
  GridEditorWindows& operator=(const GridEditorWindows&) = delete;

  // Shows, places and fills the control of the active editor, hides the
  // others, and puts the keyboard where the model has it.
  void Sync();
  // The user's caret and selection, read into the active editor model.
  void ReadSelection();
  // WM_COMMAND from one of the controls; false when it is not theirs.
  bool OnCommand(HWND from, WORD code);
  // WM_CTLCOLOR* for one of the controls; nullptr when it is not theirs.
  HBRUSH OnControlColor(HWND from, HDC dc);
  // Whether a window is one of the controls or lies inside one.
  bool Contains(HWND window) const;
  // The control that takes the keyboard for the active editor; nullptr
  // when none shows.
  HWND ActiveWindow() const;
  // The ellipsis button of the look-up editor.
  HWND LookupButton() const { return button_; }
  // While the keyboard leaves the grid, Sync moves it nowhere.
  void SetFocusLeaving(bool leaving) { focusLeaving_ = leaving; }

 private:
  struct Slot {
    HWND window = nullptr;  // destroyed with the grid window
    DWORD style = 0;
  };
  Slot& SlotOf(TInplaceEditorKind kind) { return slots_[std::size_t(kind)]; }
  const TInplaceEdit* Shown() const;
  HWND Make(TInplaceEditorKind kind, DWORD style);
  DWORD StyleFor(const TInplaceEdit& editor) const;
  void Place(const TInplaceEdit& editor, HWND window);
  void Fill(const TInplaceEdit& editor, HWND window);
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  bool Filter(HWND window, UINT message, WPARAM& wParam, LPARAM lParam);
  // A paste into the number editor goes through the model, which filters
  // it as it filters typing; false (the control pastes) for the others.
  bool PasteThroughModel(TInplaceEdit& editor);

  Win32WindowSystem& system_;
  ui::DataGridControl& control_;
  HWND grid_;  // not owned
  std::vector<Slot> slots_;
  HWND button_ = nullptr;  // destroyed with the grid window
  bool syncing_ = false;
  bool focusLeaving_ = false;
};

}  // namespace vc::win

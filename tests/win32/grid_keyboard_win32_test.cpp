// The order-line grid's keys on the real window under Wine: the keys go
// through the window system's key handling to the grid or to its real edit
// controls, and the test checks what the real window shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/grid/order_line_grid.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "core/ui/popup_menu.h"
#include "tests/win32/keyboard_walk.h"
#include "tests/win32/order_grid_form.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

constexpr int kPieces = 2, kName = 4, kTax = 10;

class GridKeysForm : public test::OrderGridForm {
 public:
  explicit GridKeysForm(ui::Component* owner)
      : OrderGridForm(owner, "Prüfung Tasten", Columns::AsConfigured) {
    SetActiveControl(Control);
  }
};

class GridKeyboardWin32 : public test::KeyboardWalk {
 protected:
  void SetUp() override {
    grid.SetRowCount(3);
    grid.SetCells(1, 1, "1");
    grid.SetCells(kName, 1, "Mutter");
    grid.SetCells(1, 2, "2");
    grid.SetCells(kName, 2, "Schraube");
    Show(*form);
    gridWindow = windows.HandleOf(*form->Control);
    ::SetFocus(gridWindow);
    windows.ProcessMessages();
  }

  // The visible child of this class: the editor that is shown.
  HWND Shown(const char* className) const {
    for (HWND child = ::GetWindow(gridWindow, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      char name[64] = {};
      ::GetClassNameA(child, name, sizeof name);
      if (::IsWindowVisible(child) && ::lstrcmpiA(name, className) == 0) return child;
    }
    return nullptr;
  }

  ui::Owned<GridKeysForm> form = ui::Form::Create<GridKeysForm>(nullptr);
  TDataGrid& grid = form->Control->Grid;
  HWND gridWindow = nullptr;
};

TEST_F(GridKeyboardWin32, the_keys_edit_cells_open_the_pick_list_and_work_the_rows) {
  ASSERT_EQ(::GetFocus(), gridWindow);
  // Typing on a cell opens its editor with the character, and the
  // keyboard goes into the editor; Enter writes the cell.
  grid.MoveCursor(kPieces, 1);
  Type("7");
  HWND edit = Shown("Edit");
  ASSERT_TRUE(edit);
  EXPECT_EQ(::GetFocus(), edit);
  Press(VK_RETURN);
  EXPECT_EQ(grid.Cells(kPieces, 1), "7");

  // F2 opens the editor on a cell of the grid; Down on the last row
  // writes the cell and appends a row.
  grid.SetEditorMode(false);
  grid.MoveCursor(kPieces, 2);
  ::SetFocus(gridWindow);
  windows.ProcessMessages();
  ASSERT_FALSE(Shown("Edit"));
  Press(VK_F2);
  edit = Shown("Edit");
  ASSERT_TRUE(edit);
  EXPECT_EQ(::GetFocus(), edit);
  ::SendMessageA(edit, EM_SETSEL, 0, -1);
  Type("4");
  Press(VK_DOWN);
  EXPECT_EQ(grid.Cells(kPieces, 2), "4");
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Row(), 3);

  // The pick list drops down with Alt+Down.
  grid.FocusCell(kTax, 1);
  Press(VK_F2);
  HWND tax = Shown("ComboBox");
  ASSERT_TRUE(tax);
  Press(VK_DOWN, false, false, true);
  EXPECT_TRUE(::SendMessageA(tax, CB_GETDROPPEDSTATE, 0, 0));
  Press(VK_ESCAPE);
  Press(VK_ESCAPE);
  ::SetFocus(gridWindow);
  windows.ProcessMessages();

  // F8 in a cell's editor opens the second line, F8 ends it.
  grid.UseSecondLine = true;
  grid.FocusCell(kName, 1);
  Press(VK_F2);
  const int heightBefore = grid.RowHeights(1);
  Press(VK_F8);
  EXPECT_TRUE(grid.SecondLineMode());
  EXPECT_GT(grid.RowHeights(1), heightBefore);
  HWND second = Shown("Edit");
  ASSERT_TRUE(second);
  EXPECT_TRUE(::GetWindowLongA(second, GWL_STYLE) & ES_MULTILINE);
  Press(VK_F8);
  EXPECT_FALSE(grid.SecondLineMode());
  ::SetFocus(gridWindow);
  windows.ProcessMessages();

  // Ctrl+Insert inserts a row above the current one, Ctrl+Delete takes
  // it away again.
  grid.FocusCell(kName, 2);
  Press(VK_INSERT, true);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cells(kName, 2), "");
  EXPECT_EQ(grid.Cells(kName, 3), "Schraube");
  Press(VK_DELETE, true);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(kName, 2), "Schraube");
}

// The column's menu opens as the system's menu window, where the keys or
// the mouse put it; the first item chosen with Down and Enter runs.
TEST_F(GridKeyboardWin32, shift_f10_the_applications_key_and_a_right_click_open_the_columns_menu) {
  int copied = 0;
  TPopupMenu menu{"PopupBezeichnung"};
  menu.Items = {{"Kopieren", true, [&] { ++copied; }}, {"Löschen", true, nullptr}};
  grid.Columns()[kName].PopupMenu = &menu;
  grid.MoveCursor(kName, 2);
  const TRect cell = grid.CellRect(kName, 2);
  POINT below{cell.Left, cell.Bottom}, clicked{cell.Left + 10, cell.Top + 3};
  ::ClientToScreen(gridWindow, &below);
  struct Case {
    const char* name;
    std::function<void()> open;
    POINT expected;
  };
  const Case cases[] = {
      {"Shift+F10", [&] { Press(VK_F10, false, true); }, below},
      {"Applications key", [&] { Press(VK_APPS); }, below},
      {"right click",
       [&] {
         ::PostMessageA(gridWindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(clicked.x, clicked.y));
         ::PostMessageA(gridWindow, WM_RBUTTONUP, 0, MAKELPARAM(clicked.x, clicked.y));
         windows.ProcessMessages();
       },
       [&] {
         POINT p = clicked;
         ::ClientToScreen(gridWindow, &p);
         return p;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RECT shown{};
    {
      test::WindowDriver driver([&](test::WindowDriver& d) {
        HWND popup = d.WaitForWindow(nullptr, "#32768");
        if (!popup) return;
        ::GetWindowRect(popup, &shown);
        test::WindowDriver::PostKey(popup, VK_DOWN);
        test::WindowDriver::PostKey(popup, VK_RETURN);
        d.WaitUntilHidden(popup);
      });
      c.open();
    }
    EXPECT_EQ(shown.left, c.expected.x);
    EXPECT_EQ(shown.top, c.expected.y);
  }
  EXPECT_EQ(copied, 3);
  EXPECT_EQ(grid.Col(), kName);
  EXPECT_EQ(grid.Row(), 2);
}

// A child's rectangle in its parent's client coordinates.
RECT InParent(HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The real grid sized and moved by keys: the look-up editor shown over the
// cell afterwards spans the column's new rectangle.
TEST_F(GridKeyboardWin32, ctrl_shift_arrows_size_and_alt_shift_arrows_move_the_real_column) {
  grid.MoveCursor(kName, 1);
  const TRect before = grid.CellRect(kName, 1);
  Press(VK_RIGHT, true, true);
  Press(VK_RIGHT, true, true);
  Press(VK_DOWN, true, true);
  const TRect sized = grid.CellRect(kName, 1);
  EXPECT_EQ(sized.Left, before.Left);
  EXPECT_EQ(sized.Width(), before.Width() + 16);
  EXPECT_EQ(sized.Height(), before.Height() + 8);
  Press(VK_F2);
  HWND edit = Shown("Edit"), button = Shown("Button");
  ASSERT_TRUE(edit && button);
  EXPECT_EQ(InParent(edit).left, sized.Left);
  EXPECT_EQ(InParent(button).right, sized.Right);
  EXPECT_EQ(InParent(edit).bottom, sized.Bottom);

  // Alt+Shift+Right from the editor: the column goes one on, with its
  // TColumn and its width, and the cursor along.
  Press(VK_RIGHT, false, true, true);
  EXPECT_EQ(grid.Columns()[kName + 1].FieldName(), "Bezeichnung1");
  EXPECT_EQ(grid.Col(), kName + 1);
  EXPECT_EQ(grid.CellRect(kName + 1, 1).Width(), sized.Width());
  EXPECT_EQ(grid.Cells(kName + 1, 1), "Mutter");
  EXPECT_EQ(::GetFocus(), gridWindow) << "the editor closed, as after a drag";
}

}  // namespace
}  // namespace vc

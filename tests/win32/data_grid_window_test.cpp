// The order-line grid as a real window under Wine: a second thread types
// into it as a user would, and the test checks the real window: where the
// edit controls stand over the cells, a few of its pixels, and what
// reached the order-line stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/grid/order_line_grid.h"
#include "core/ui/data_grid_control.h"
#include "core/ui/form.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"
#include "tests/win32/order_grid_form.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::WindowDriver;

constexpr int kPieces = 2, kName = 4, kPrice = 9, kTax = 10;

class GridWindowForm : public test::OrderGridForm {
 public:
  explicit GridWindowForm(ui::Component* owner)
      : OrderGridForm(owner, "Prüfung Raster", Columns::Widened) {
    SetActiveControl(Control);
  }
};

struct ShownChild {
  const char* className;
  HWND found = nullptr;
};

BOOL CALLBACK FindShownChild(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ShownChild*>(param);
  char name[64] = {};
  ::GetClassNameA(window, name, sizeof name);
  if (::IsWindowVisible(window) && ::lstrcmpiA(name, search->className) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// The visible child of this class: the editor that is shown.
HWND ShownChildOf(HWND parent, const char* className) {
  ShownChild search{className};
  ::EnumChildWindows(parent, &FindShownChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Type(HWND window, const char* text) {
  for (const char* c = text; *c; ++c) ::PostMessageA(window, WM_CHAR, WPARAM(static_cast<unsigned char>(*c)), 1);
}

class DataGridWindowTest : public ::testing::Test {
 protected:
  test::ModuleResources resources;
  win::Win32WindowSystem windows{resources.Get()};
  ui::ScopedWindowSystem current{windows};
  ui::Owned<GridWindowForm> form = ui::Form::Create<GridWindowForm>(nullptr);
  TDataGrid& grid = form->Control->Grid;
};

TEST_F(DataGridWindowTest, keys_from_a_second_thread_type_a_price_into_the_stream) {
  grid.SetRowCount(3);
  grid.SetCells(1, 1, "1");
  grid.SetCells(kName, 1, "Mutter M4");
  grid.SetCells(1, 2, "2");
  // "Steuer" as wide as calchost grid shows it: "16 %" only just fits.
  grid.SetCells(kTax, 1, "16 %");
  grid.SetColWidths(kTax, 52);
  grid.MoveCursor(kPieces, 1);
  RECT priceEditor{}, nameEditor{}, lookupButton{}, taxList{};
  int taxTextLeft = -1;
  std::string priceShown;
  bool gridFocusedFirst = false;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND window = d.WaitForWindow("Prüfung Raster");
      if (!window) return;
      HWND gridWindow = WindowDriver::FindChild(window, "VcardModuleGrid");
      WindowDriver::Pause(200);
      gridFocusedFirst = ::GetFocus() == gridWindow || ::GetForegroundWindow() == window;
      // Stück: typing opens the number editor. Each step waits for the
      // window it needs, as an emulated machine may be slow to make it.
      Type(gridWindow, "3");
      HWND edit = nullptr;
      WindowDriver::WaitUntil([&] { return (edit = ShownChildOf(gridWindow, "Edit")) != nullptr; });
      Type(edit, ".5x");
      WindowDriver::PostKey(edit, VK_RETURN);  // to "Einheit"
      WindowDriver::Pause(150);
      WindowDriver::PostKey(gridWindow, VK_RIGHT);  // to "Bezeichnung1"
      WindowDriver::WaitUntil([&] { return ShownChildOf(gridWindow, "Button") != nullptr; });
      WindowDriver::Pause(100);
      nameEditor = RectInParent(ShownChildOf(gridWindow, "Edit"));
      lookupButton = RectInParent(ShownChildOf(gridWindow, "Button"));
      for (int i = 0; i < 5; ++i) WindowDriver::PostKey(gridWindow, VK_RIGHT);  // to "Preis"
      HWND price = nullptr;
      WindowDriver::WaitUntil([&] {
        price = ShownChildOf(gridWindow, "Edit");
        return price && ShownChildOf(gridWindow, "Button") == nullptr &&
               WindowDriver::TextOf(price) == ".00";
      });
      priceEditor = RectInParent(price);
      priceShown = WindowDriver::TextOf(price);
      ::PostMessageA(price, EM_SETSEL, 3, 3);
      Type(price, "\b\b\b7,25");
      WindowDriver::PostKey(price, VK_RETURN);  // to "Steuer"
      HWND tax = nullptr;
      WindowDriver::WaitUntil([&] { return (tax = ShownChildOf(gridWindow, "ComboBox")) != nullptr; });
      WindowDriver::Pause(100);
      taxList = RectInParent(tax);
      // The list dropped down selects its entry and the field's text.
      ::PostMessageA(tax, CB_SHOWDROPDOWN, TRUE, 0);
      WindowDriver::Pause(200);
      COMBOBOXINFO info{};
      info.cbSize = sizeof info;
      if (::GetComboBoxInfo(tax, &info) && info.hwndItem)
        taxTextLeft = short(LOWORD(::SendMessageA(info.hwndItem, EM_POSFROMCHAR, 0, 0)));
      ::PostMessageA(tax, CB_SHOWDROPDOWN, FALSE, 0);
      WindowDriver::PostKey(window, VK_ESCAPE);
      ::PostMessageA(window, WM_CLOSE, 0, 0);
      d.WaitUntilHidden(window);
    });
    form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_TRUE(gridFocusedFirst);
  EXPECT_EQ(grid.Cells(kPieces, 1), "3.5");  // the x was refused
  EXPECT_EQ(priceShown, ".00");              // an empty price opens as the formatted 0
  EXPECT_EQ(grid.Cells(kPrice, 1), "7.25");  // ',' typed the decimal separator
  std::string stream;
  grid.SaveToStream(stream);
  EXPECT_NE(stream.find("\"\",\"1\",\"3.5\",\"\",\"Mutter M4\""), std::string::npos) << stream;

  // The editors stand over their cells (the look-up edit leaves room for
  // its button, the pick list's box fills the cell).
  const TRect name = grid.CellRect(kName, 1);
  EXPECT_EQ(nameEditor.left, name.Left);
  EXPECT_EQ(nameEditor.top, name.Top);
  EXPECT_EQ(nameEditor.bottom, name.Bottom);
  EXPECT_EQ(lookupButton.right, name.Right);
  EXPECT_EQ(nameEditor.right, lookupButton.left);
  const TRect price = grid.CellRect(kPrice, 1);
  EXPECT_EQ(priceEditor.left, price.Left);
  EXPECT_EQ(priceEditor.right, price.Right);
  EXPECT_EQ(priceEditor.top, price.Top);
  EXPECT_EQ(taxList.left, grid.CellRect(kTax, 1).Left);
  EXPECT_EQ(taxList.top, grid.CellRect(kTax, 1).Top);
  // The pick list's field shows its value from the first character.
  EXPECT_GE(taxTextLeft, 0);
}

void SetClipboardText(const std::string& text) {
  if (!::OpenClipboard(nullptr)) return;
  ::EmptyClipboard();
  if (HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    if (void* bytes = ::GlobalLock(block)) {
      ::CopyMemory(bytes, text.c_str(), text.size() + 1);
      ::GlobalUnlock(block);
      if (!::SetClipboardData(CF_TEXT, block)) ::GlobalFree(block);  // else the clipboard's
    } else {
      ::GlobalFree(block);
    }
  }
  ::CloseClipboard();
}

// A real Shift+Insert from the keyboard, to the focused window.
void PressShiftInsert() {
  INPUT keys[4] = {};
  const WORD codes[4] = {VK_SHIFT, VK_INSERT, VK_INSERT, VK_SHIFT};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = codes[i];
    keys[i].ki.dwFlags = (i >= 2 ? KEYEVENTF_KEYUP : 0) | (codes[i] == VK_INSERT ? KEYEVENTF_EXTENDEDKEY : 0);
  }
  ::SendInput(4, keys, sizeof(INPUT));
}

TEST_F(DataGridWindowTest, a_paste_into_a_number_cell_takes_only_what_typing_would) {
  grid.SetRowCount(2);
  grid.SetCells(1, 1, "1");
  grid.MoveCursor(kPieces, 1);
  std::vector<std::string> shown;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND window = d.WaitForWindow("Prüfung Raster");
      if (!window) return;
      HWND gridWindow = WindowDriver::FindChild(window, "VcardModuleGrid");
      WindowDriver::Pause(200);
      Type(gridWindow, "3");
      HWND edit = nullptr;
      WindowDriver::WaitUntil([&] { return (edit = ShownChildOf(gridWindow, "Edit")) != nullptr; });
      WindowDriver::WaitUntil([&] { return WindowDriver::TextOf(edit) == "3"; });
      // Each way of pasting replaces the whole text: the selection is all.
      const auto paste = [&](const char* text, const std::function<void()>& how) {
        SetClipboardText(text);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        how();
        WindowDriver::Pause(250);
        shown.push_back(WindowDriver::TextOf(edit));
      };
      paste("abc", [&] { ::PostMessageA(edit, WM_PASTE, 0, 0); });
      paste("1.2,3", [&] { ::PostMessageA(edit, WM_PASTE, 0, 0); });
      // What Ctrl+V becomes in the edit control.
      paste("-x7", [&] { ::PostMessageA(edit, WM_CHAR, 0x16, 1); });
      paste("4y", [&] { PressShiftInsert(); });
      WindowDriver::PostKey(window, VK_ESCAPE);
      ::PostMessageA(window, WM_CLOSE, 0, 0);
      d.WaitUntilHidden(window);
    });
    form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "1.23", "-7", "4"}));
  EXPECT_EQ(grid.Cells(kPieces, 1), "4");
  std::string stream;
  grid.SaveToStream(stream);
  EXPECT_NE(stream.find("\"\",\"1\",\"4\""), std::string::npos) << stream;
}

TEST_F(DataGridWindowTest, the_window_paints_the_gradient_title_and_a_bookmark) {
  grid.SetRowCount(3);
  grid.SetCells(kName, 1, "Mutter");
  grid.Bookmarks().Add(2);
  grid.ShowBookmarks = true;
  grid.MoveCursor(1, 1);
  HWND gridWindow = windows.HandleOf(*form->Control);
  ASSERT_TRUE(gridWindow);
  RECT client{};
  ::GetClientRect(gridWindow, &client);
  ASSERT_GT(client.right, 300);
  win::MemoryCanvas canvas(client.right, client.bottom);
  // The window paints itself into the canvas, as it paints on screen.
  ::SendMessageA(gridWindow, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);

  // The title's gradient runs from white at the top to the button face at
  // the bottom (inside its grey frame).
  const TRect title = grid.CellRect(kName, 0);
  const unsigned top = canvas.Pixel(title.Left + 2, title.Top + 1);
  const unsigned bottom = canvas.Pixel(title.Left + 2, title.Bottom - 2);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const int faceChannels[3] = {GetRValue(face), GetGValue(face), GetBValue(face)};
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 16 - 8 * channel;
    EXPECT_GE(int((top >> shift) & 0xFF), 0xF8) << channel;
    EXPECT_LE(std::abs(int((bottom >> shift) & 0xFF) - faceChannels[channel]), 3) << channel;
  }
  EXPECT_NE(top, bottom);
  const TRect bookmarked = grid.CellRect(kName, 2);
  EXPECT_EQ(canvas.Pixel(bookmarked.Left + bookmarked.Width() / 2, bookmarked.Top + 3), 0xFFE179u);
  const TRect filled = grid.CellRect(kName, 1);
  EXPECT_EQ(canvas.Pixel(filled.Left, filled.Top + 5), 0xF2F1F3u) << "the thin frame of a full cell";
  EXPECT_EQ(canvas.Pixel(grid.CellRect(kPrice, 1).Left, grid.CellRect(kPrice, 1).Top + 5), 0xFFFFFFu);
}

}  // namespace
}  // namespace vc

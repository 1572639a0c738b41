// The module window without a mouse, as the real window handles keys under
// Wine: the keys go through the window system's key handling (key preview,
// Tab, shortcuts) as its modal loop hands them on.
#include "shell/win32/win32_window_system.h"

#include <commctrl.h>  // after <windows.h>

#include <gtest/gtest.h>

#include "module/forms/function1_form.h"
#include "tests/win32/module_files.h"

namespace vc {
namespace {

class KeyboardWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    window = windows.HandleOf(*form);
    // Shown as a modal loop shows it, without the loop: the keys are
    // handed on below as the loop would.
    form->SetVisible(true);
    ::SetForegroundWindow(window);
    ::SetFocus(window);
    windows.ProcessMessages();
  }

  // A key pressed on the focused window (the form when none), with Ctrl
  // held or not, handed on as the modal loop does.
  void Press(int key, bool ctrl = false, bool shift = false) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(state);
    HWND target = ::GetFocus() ? ::GetFocus() : window;
    MSG message{};
    message.hwnd = target;
    message.message = WM_KEYDOWN;
    message.wParam = WPARAM(key);
    message.lParam = 1;
    windows.HandleQueuedMessage(message);
    message.hwnd = target;
    message.message = WM_KEYUP;
    message.lParam = LPARAM(0xC0000001);
    windows.HandleQueuedMessage(message);
    windows.ProcessMessages();
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    ::SetKeyboardState(state);
  }

  test::ModuleResources resources;
  win::Win32WindowSystem windows{resources.Get()};
  ui::ScopedWindowSystem current{windows};
  ui::Owned<TFFunction1> form = ui::Form::Create<TFFunction1>(nullptr);
  HWND window = nullptr;
};

TEST_F(KeyboardWin32, ctrl_tab_turns_the_pages_and_tab_reaches_the_target_lists) {
  HWND pages = windows.HandleOf(*form->PageControl1);
  ASSERT_TRUE(pages);
  Press(VK_TAB, true);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
  EXPECT_EQ(::SendMessageA(pages, TCM_GETCURSEL, 0, 0), 1);

  // Tab goes past the two buttons to the first target list; Down there
  // chooses "Links 1".
  for (int i = 0; i < 3; ++i) Press(VK_TAB);
  HWND tel = windows.HandleOf(*form->dctel);
  ASSERT_TRUE(tel);
  EXPECT_EQ(::GetFocus(), tel);
  Press(VK_DOWN);
  EXPECT_EQ(form->dctel->ItemIndex(), 0);
  // On to the next list, and back with Shift+Tab.
  Press(VK_TAB);
  EXPECT_EQ(::GetFocus(), windows.HandleOf(*form->dccell));
  Press(VK_TAB, false, true);
  EXPECT_EQ(::GetFocus(), tel);

  // Ctrl+Page Up back to the first page: the list out of sight gives up
  // the focus; Ctrl+Page Down forward again.
  Press(VK_PRIOR, true);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
  EXPECT_EQ(::SendMessageA(pages, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_NE(::GetFocus(), tel);
  Press(VK_NEXT, true);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
}

}  // namespace
}  // namespace vc

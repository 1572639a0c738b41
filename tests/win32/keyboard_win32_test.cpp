// The windows without a mouse, as the real windows handle keys under Wine:
// the keys go through the window system's key handling (key preview, Tab,
// shortcuts) as its modal loop hands them on. The module window, the
// chooser, the preview and the message box each get their walk here; the
// grid's own keys have theirs beside the grid's window test.
#include "shell/win32/win32_window_system.h"

#include <commctrl.h>  // after <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/services/message_box.h"
#include "module/forms/card_chooser_form.h"
#include "module/forms/function1_form.h"
#include "module/forms/smart_data_grid_view.h"
#include "tests/support/temp_host.h"
#include "tests/win32/keyboard_walk.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_probes.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::KeyboardWalk;
using test::WindowDriver;

class KeyboardWin32 : public KeyboardWalk {
 protected:
  void SetUp() override { Show(*form); }

  ui::Owned<TFFunction1> form = ui::Form::Create<TFFunction1>(nullptr);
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

TEST_F(KeyboardWalk, the_chooser_searches_moves_the_choice_walks_its_tab_order_and_ends_by_key) {
  const std::vector<CardSummary> cards = {{"Müller, Hans", "Berlin", "", "Berlin"},
                                          {"Müller, Grete", "Köln", "", "Köln"},
                                          {"Schmidt, Uwe", "Bonn", "", "Bonn"}};
  struct Case {
    int endKey;
    int result;
  };
  for (const Case& c : {Case{VK_RETURN, ui::mrOk}, Case{VK_ESCAPE, ui::mrCancel}}) {
    SCOPED_TRACE(c.endKey);
    auto chooser = ui::Form::Create<TFCardChooser>(nullptr, cards);
    Show(*chooser);
    HWND search = windows.HandleOf(*chooser->EditSearch), list = windows.HandleOf(*chooser->ListCards);
    ASSERT_EQ(::GetFocus(), search) << "the focus starts in the search box";
    Type("m\xFCller");
    EXPECT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    Press(VK_DOWN);
    EXPECT_EQ(chooser->ChosenCard(), 1);
    Press(VK_UP);
    EXPECT_EQ(chooser->ChosenCard(), 0);

    // Tab: search, list, the two buttons, and round again; Shift+Tab back.
    std::vector<HWND> walked;
    for (int i = 0; i < 4; ++i) {
      Press(VK_TAB);
      walked.push_back(::GetFocus());
    }
    EXPECT_EQ(walked[0], list);
    EXPECT_EQ(walked[3], search);
    std::set<HWND> buttons = {walked[1], walked[2]};
    EXPECT_EQ(buttons, (std::set<HWND>{windows.HandleOf(*chooser->fcaCancel),
                                       windows.HandleOf(*chooser->fcaChoose)}));
    Press(VK_TAB, false, true);
    EXPECT_EQ(::GetFocus(), walked[2]);
    Press(VK_TAB);

    // In the list Down moves the choice too; then the key that ends it.
    Press(VK_TAB);
    ASSERT_EQ(::GetFocus(), list);
    Press(VK_DOWN);
    EXPECT_EQ(chooser->ChosenCard(), 1);
    Press(c.endKey);
    EXPECT_EQ(chooser->GetModalResult(), c.result);
    EXPECT_EQ(chooser->ChosenCard(), 1);
  }
}

TEST_F(KeyboardWalk, tab_walks_the_preview_from_pane_to_grid_to_pane) {
  test::TempHost host;
  auto view = ui::Form::Create<TFSmartDataGridView>(nullptr);
  view->RTOP->SetText("oben");
  view->RBOTTOM->SetText("unten");
  Show(*view);
  HWND top = windows.HandleOf(*view->RTOP), grid = windows.HandleOf(*view->DataGridOrderControl),
       bottom = windows.HandleOf(*view->RBOTTOM), upper = windows.HandleOf(*view->SplitterX1),
       lower = windows.HandleOf(*view->SplitterX2);
  ASSERT_TRUE(top && grid && bottom && upper && lower);
  ::SetFocus(top);
  windows.ProcessMessages();
  // Each splitter stands between the two panes it divides.
  std::vector<HWND> walked;
  for (int i = 0; i < 5; ++i) {
    Press(VK_TAB);
    walked.push_back(::GetFocus());
  }
  EXPECT_EQ(walked, (std::vector<HWND>{upper, grid, lower, bottom, top}));
  Press(VK_TAB, false, true);
  EXPECT_EQ(::GetFocus(), bottom);
  // Ctrl+Tab stays inside the pane (a read-only pane takes no tab).
  Press(VK_TAB, true);
  EXPECT_EQ(::GetFocus(), bottom);
}

TEST_F(KeyboardWalk, the_message_box_unfolds_its_help_by_tab_and_enter_and_closes_by_escape) {
  HWND help = nullptr, focusAfterTab = nullptr;
  bool helpShownBefore = true, helpShownAfter = false, buttonEnabledAfter = true;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND box = d.WaitForWindow("Prüfung Hilfe", "VcardModuleDialog");
      if (!box) return;
      WindowDriver::Pause(150);
      help = WindowDriver::FindChild(box, "BUTTON", "Hilfe");
      HWND text = WindowDriver::FindChild(box, "VcardModuleHtmlLabel", "Mehr dazu.");
      helpShownBefore = text && ::IsWindowVisible(text);
      WindowDriver::PostKey(test::FocusIn(d.TestThread()), VK_TAB);
      WindowDriver::Pause(150);
      focusAfterTab = test::FocusIn(d.TestThread());
      WindowDriver::PostKey(focusAfterTab, VK_RETURN);
      WindowDriver::WaitUntil([&] {
        HWND shown = WindowDriver::FindChild(box, "VcardModuleHtmlLabel", "Mehr dazu.");
        return shown && ::IsWindowVisible(shown);
      });
      helpShownAfter = true;
      buttonEnabledAfter = ::IsWindowEnabled(help) != FALSE;
      WindowDriver::PostKey(test::FocusIn(d.TestThread()), VK_ESCAPE);
      d.WaitUntilHidden(box);
    });
    ShowMessageBox("Die Datei fehlt.", "Mehr dazu.", "Prüfung Hilfe");
    EXPECT_FALSE(driver.NetFired());
  }
  ASSERT_TRUE(help);
  EXPECT_EQ(focusAfterTab, help);
  EXPECT_FALSE(helpShownBefore);
  EXPECT_TRUE(helpShownAfter);
  EXPECT_FALSE(buttonEnabledAfter) << "unfolded once, the button is spent";
}

TEST_F(KeyboardWalk, a_question_answers_by_left_right_enter_and_escape) {
  struct Case {
    std::vector<int> keys;
    bool yes;
  };
  const Case cases[] = {{{VK_RETURN}, true},
                        {{VK_RIGHT, VK_RETURN}, false},
                        {{VK_RIGHT, VK_LEFT, VK_RETURN}, true},
                        {{VK_RIGHT, VK_ESCAPE}, false}};
  for (const Case& c : cases) {
    WindowDriver driver([&](WindowDriver& d) {
      HWND box = d.WaitForWindow("Prüfung Frage", "VcardModuleDialog");
      if (!box) return;
      WindowDriver::Pause(100);
      for (int key : c.keys) {
        WindowDriver::PostKey(test::FocusIn(d.TestThread()), key);
        WindowDriver::Pause(100);
      }
      d.WaitUntilHidden(box);
    });
    EXPECT_EQ(ShowQuestionBox("Weiter?", "", "Prüfung Frage"), c.yes) << c.keys.size();
    EXPECT_FALSE(driver.NetFired());
  }
}

}  // namespace
}  // namespace vc

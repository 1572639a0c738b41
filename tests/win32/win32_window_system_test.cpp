// The real window system under Wine: forms become windows, the modal loop,
// keys, messages, lists, pages, texts and painting. A second thread plays
// the user (tests/win32/window_driver.h).
#include "shell/win32/win32_window_system.h"

#include <commctrl.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <set>

#include "core/services/message_box.h"
#include "core/ui/window_system.h"
#include "shell/win32/gdi_helpers.h"
#include "tests/win32/module_files.h"
#include "tests/win32/probe_form.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::ProbeForm;
using test::WindowDriver;

// Each test gets OLE on its thread and a fresh window system made current. windows is declared
// before current, so it is built first and destroyed last.
class Win32WindowSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { ::OleInitialize(nullptr); }
  void TearDown() override { ::OleUninitialize(); }

  // Forms have no owner. Dropping the returned handle frees the form and, as the freeing test
  // shows, its windows too.
  ui::Owned<ProbeForm> MakeProbe(const std::string& caption) {
    return ui::Form::Create<ProbeForm>(nullptr, caption);
  }

  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current{windows};
};

// Counts distinct pixel values over the canvas. The painting tests use this as a rough sign that
// background, frame and text each added a colour.
std::size_t DistinctColours(const win::MemoryCanvas& canvas) {
  std::set<unsigned> colours;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) colours.insert(canvas.Pixel(x, y));
  return colours.size();
}

// A visible host window stands for the calling program. It must be disabled while the form is
// modal and enabled again afterwards.
TEST_F(Win32WindowSystemTest, modal_loop_ends_on_a_modal_result_and_gives_the_host_window_back) {
  HWND host = ::CreateWindowExA(0, "STATIC", "Gastgeber", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(host);
  auto form = MakeProbe("Prüfung Modal");
  HWND formWindow = windows.HandleOf(*form);
  ASSERT_TRUE(formWindow);
  EXPECT_FALSE(::IsWindowVisible(formWindow)) << "built hidden";

  bool hostDisabledWhileModal = false;
  int result = ui::mrNone;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Modal");
      if (!shown) return;
      // Read on the driver's thread while ShowModal is still running.
      hostDisabledWhileModal = !::IsWindowEnabled(host);
      ::PostMessageA(WindowDriver::FindChild(shown, "BUTTON", "&Übernehmen"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(shown);
    });
    result = form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(form->closeQueries, 1);
  EXPECT_TRUE(hostDisabledWhileModal);
  EXPECT_TRUE(::IsWindowEnabled(host));
  EXPECT_FALSE(::IsWindowVisible(formWindow));
  EXPECT_FALSE(form->Visible());
  ::DestroyWindow(host);
}

// The form posts itself one message as it shows. The driver posts a WM_USER-based number and a
// registered-range number, then WM_CLOSE. All three arrive in posting order, and the close box
// gives mrCancel after one close query.
TEST_F(Win32WindowSystemTest, posted_messages_and_the_close_box_reach_the_form) {
  auto form = MakeProbe("Prüfung Nachrichten");
  form->OnShowing = [](ProbeForm& f) { f.PostMessage(ui::WM_USER_ + 5, 1, 2); };
  int result = ui::mrNone;
  {
    WindowDriver driver([](WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Nachrichten");
      if (!shown) return;
      ::PostMessageA(shown, WM_USER + 6, 0, 0);
      ::PostMessageA(shown, 0xC123, 0, 0);  // a registered number is passed on too
      ::PostMessageA(shown, WM_CLOSE, 0, 0);
      d.WaitUntilHidden(shown);
    });
    result = form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(form->messages, (std::vector<unsigned>{ui::WM_USER_ + 5, ui::WM_USER_ + 6, 0xC123}));
  EXPECT_EQ(form->closeQueries, 1);
  EXPECT_TRUE(::IsWindow(windows.HandleOf(*form))) << "the close box hides, it does not destroy";
}

// F3, Enter and Escape pass the form's preview and are recorded, while Tab moves the focus without
// being recorded. Enter then clicks the focused Back once, so Back stays the active control.
TEST_F(Win32WindowSystemTest, keys_pass_the_key_preview_and_tab_moves_between_buttons) {
  auto form = MakeProbe("Prüfung Tasten");
  int result = ui::mrNone;
  {
    WindowDriver driver([](WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Tasten");
      if (!shown) return;
      WindowDriver::PostKey(shown, VK_F3);
      WindowDriver::PostKey(shown, VK_TAB);     // from "Übernehmen" to "Zurück"
      WindowDriver::PostKey(shown, VK_RETURN);  // clicks "Zurück" once
      WindowDriver::PostKey(shown, VK_ESCAPE);  // the preview closes the form
      d.WaitUntilHidden(shown);
    });
    result = form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(form->keys, (std::vector<int>{VK_F3, VK_RETURN, VK_ESCAPE}));
  EXPECT_EQ(form->backClicks, 1);
  EXPECT_EQ(form->ActiveControl(), form->Back);
}

TEST_F(Win32WindowSystemTest, alt_with_the_marked_letter_clicks_the_button) {
  auto form = MakeProbe("Prüfung Kürzel");
  int result = ui::mrNone;
  {
    WindowDriver driver([](WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Kürzel");
      if (!shown) return;
      ::PostMessageA(shown, WM_SYSCHAR, WPARAM(static_cast<unsigned char>('\xDC')), 1 << 29);
      d.WaitUntilHidden(shown);
    });
    result = form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(result, ui::mrOk);
}

TEST_F(Win32WindowSystemTest, a_picked_item_reaches_the_model_and_tabs_switch_pages) {
  auto form = MakeProbe("Prüfung Liste");
  // The index is set in the model before the list has a window. The driver checks that the window
  // shows it once made.
  form->OnShowing = [](ProbeForm& f) { f.Targets->SetItemIndex(1); };
  int shownIndex = -2;
  bool secondShownAfterTab = false;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Liste");
      if (!shown) return;
      HWND tabs = WindowDriver::FindChild(shown, WC_TABCONTROLA);
      WindowDriver::PostKey(tabs, VK_RIGHT);  // the tab control moves to "Zweite Seite"
      // The list's window is made when its page first shows.
      HWND list = nullptr;
      // Polls until the list's window exists and its page is visible, since the page switch
      // happens on the form's thread.
      secondShownAfterTab = WindowDriver::WaitUntil([&] {
        list = WindowDriver::FindChild(shown, "COMBOBOX");
        return list && ::IsWindowVisible(::GetParent(list)) != 0;
      });
      // Reads the index before the key changes it: 1, as set in OnShowing.
      shownIndex = int(::SendMessageA(list, CB_GETCURSEL, 0, 0));
      WindowDriver::PostKey(list, VK_DOWN);  // the list moves from "Links 2" to "Rechts ä"
      ::PostMessageA(shown, test::kEndProbeMessage, 0, 0);
      d.WaitUntilHidden(shown);
    });
    form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(shownIndex, 1);
  // Only the key's change is reported as a pick. The index set from the model in OnShowing is not.
  EXPECT_EQ(form->picks, std::vector<int>{2});
  EXPECT_EQ(form->Targets->ItemIndex(), 2);
  EXPECT_EQ(form->Pages->ActivePage(), form->Second);
  EXPECT_TRUE(secondShownAfterTab);
}

// Press and release reach the label in its own client coordinates, (12, 7). The WM_SETCURSOR sent
// directly asks the label for its cursor at least once.
TEST_F(Win32WindowSystemTest, presses_and_the_cursor_over_a_label_go_to_the_label) {
  auto form = MakeProbe("Prüfung Maus");
  {
    WindowDriver driver([](WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Maus");
      if (!shown) return;
      HWND label = WindowDriver::FindChild(shown, "VcardModuleHtmlLabel");
      ::PostMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 7));
      ::PostMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(12, 7));
      ::SendMessageA(label, WM_SETCURSOR, WPARAM(label), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      ::PostMessageA(shown, test::kEndProbeMessage, 0, 0);
      d.WaitUntilHidden(shown);
    });
    form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(form->Label->presses, (std::vector<std::pair<int, int>>{{12, 7}}));
  // The real pointer may pass over the label too.
  EXPECT_GE(form->Label->cursorQuestions, 1);

  windows.SetScreenCursor(ui::crHourGlass);  // a screen cursor wins over the label's
  const int asked = form->Label->cursorQuestions;
  ::SendMessageA(windows.HandleOf(*form->Label), WM_SETCURSOR,
                 WPARAM(windows.HandleOf(*form->Label)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  // With a screen cursor set, the label is not asked, so the count stays where it was.
  EXPECT_EQ(form->Label->cursorQuestions, asked);
  // Set back so the hourglass does not outlast the check.
  windows.SetScreenCursor(ui::crDefault);
}

TEST_F(Win32WindowSystemTest, windows_follow_model_changes) {
  auto form = MakeProbe("Prüfung Modell");
  // The second page's list gets its window when the page first shows.
  form->Pages->SetActivePage(form->Second);
  form->Pages->SetActivePage(form->First);
  HWND list = windows.HandleOf(*form->Targets);
  HWND tabs = windows.HandleOf(*form->Pages);
  HWND first = windows.HandleOf(*form->First);
  HWND second = windows.HandleOf(*form->Second);
  struct Case {
    int index;
    int shown;
  };
  // Indexes in range select the same entry in the window. 25, past the list's end, and -1 both
  // leave the window with no selection.
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{25, -1}, Case{-1, -1}, Case{1, 1}}) {
    form->Targets->SetItemIndex(c.index);
    EXPECT_EQ(::SendMessageA(list, CB_GETCURSEL, 0, 0), c.shown) << "index " << c.index;
  }
  form->Targets->Items = {"Eins", "Zwei"};
  // Items is assigned as a field, and Changed() passes the new two entries to the window.
  form->Targets->Changed();
  EXPECT_EQ(::SendMessageA(list, CB_GETCOUNT, 0, 0), 2);

  // Switching pages moves the tab selection, shows the second sheet and hides the first.
  form->Pages->SetActivePage(form->Second);
  EXPECT_EQ(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(::GetWindowLongPtrA(second, GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(::GetWindowLongPtrA(first, GWL_STYLE) & WS_VISIBLE);

  form->Back->SetEnabled(false);
  EXPECT_FALSE(::IsWindowEnabled(windows.HandleOf(*form->Back)));
  form->Back->SetVisible(false);
  EXPECT_FALSE(::GetWindowLongPtrA(windows.HandleOf(*form->Back), GWL_STYLE) & WS_VISIBLE);

  // The panel is aligned to the bottom: a taller panel squeezes the pages.
  form->Buttons->SetHeight(60);
  RECT pages{};
  ::GetWindowRect(tabs, &pages);
  // Pages take what is left above the bottom-aligned panel: 180 less the panel's 60 gives 120.
  EXPECT_EQ(pages.bottom - pages.top, 180 - 60);
  RECT client{};
  // Only the height changes. The width stays at 240.
  form->SetClientHeight(200);
  ::GetClientRect(windows.HandleOf(*form), &client);
  EXPECT_EQ(client.right, 240);
  EXPECT_EQ(client.bottom, 200);
}

TEST_F(Win32WindowSystemTest, a_hidden_pages_controls_get_their_windows_as_it_first_shows) {
  auto form = MakeProbe("Prüfung Spät");
  HWND second = windows.HandleOf(*form->Second);
  ASSERT_TRUE(second) << "the sheet itself has its window";
  // Before its page first shows, the list has no window.
  EXPECT_EQ(windows.HandleOf(*form->Targets), nullptr);

  // Changes to a control without a window hold when its window is made.
  form->Targets->Items = {"Links 1", "Rechts ä", "Mitte"};
  form->Targets->SetItemIndex(1);
  form->Targets->SetBounds(12, 10, 150, 21);
  const TFont bigger{"Tahoma", -13, clBlack, {}};
  form->Targets->SetFont(bigger);
  form->Targets->SetEnabled(false);
  form->Targets->SetFocus();
  // Setting the focus did not force a window to be made either.
  EXPECT_EQ(windows.HandleOf(*form->Targets), nullptr);

  form->Pages->SetActivePage(form->Second);
  HWND list = windows.HandleOf(*form->Targets);
  ASSERT_TRUE(list);
  // Everything set beforehand is applied as the window is made: parent sheet, place, visibility,
  // disabled state, items, selection, text and font.
  EXPECT_EQ(::GetParent(list), second);
  EXPECT_TRUE(::GetWindowLongPtrA(list, GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(::IsWindowEnabled(list));
  RECT placed{};
  ::GetWindowRect(list, &placed);
  ::MapWindowPoints(nullptr, second, reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, 12);
  EXPECT_EQ(placed.top, 10);
  EXPECT_EQ(placed.right - placed.left, 150);
  EXPECT_EQ(::SendMessageA(list, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(::SendMessageA(list, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(WindowDriver::TextOf(list), "Rechts ä");
  // The window's font must be the very handle FontFor gives for the bigger font.
  EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(list, WM_GETFONT, 0, 0)), windows.FontFor(bigger));

  // Made once: back and forth keeps the window, and it follows the model.
  form->Pages->SetActivePage(form->First);
  form->Targets->SetItemIndex(2);
  form->Pages->SetActivePage(form->Second);
  EXPECT_EQ(windows.HandleOf(*form->Targets), list);
  EXPECT_EQ(::SendMessageA(list, CB_GETCURSEL, 0, 0), 2);
}

// Captions, button text, a list item and a tab label with umlauts, ß and € are set through the
// model and read back with ANSI messages.
TEST_F(Win32WindowSystemTest, umlaut_texts_round_trip_through_the_ansi_api) {
  auto form = MakeProbe("Prüfung Größe €");
  HWND formWindow = windows.HandleOf(*form);
  EXPECT_EQ(WindowDriver::TextOf(formWindow), "Prüfung Größe €");
  form->SetCaption("Übersicht ß");
  EXPECT_EQ(WindowDriver::TextOf(formWindow), "Übersicht ß");
  EXPECT_EQ(WindowDriver::TextOf(windows.HandleOf(*form->Accept)), "&Übernehmen");

  char item[64] = {};
  form->Pages->SetActivePage(form->Second);  // its list's window is made as it first shows
  ::SendMessageA(windows.HandleOf(*form->Targets), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(item));
  EXPECT_STREQ(item, "Rechts ä");

  form->First->SetCaption("Einfügen");
  char tab[64] = {};
  TCITEMA query{};
  query.mask = TCIF_TEXT;
  query.pszText = tab;
  // The buffer size goes in cchTextMax, which caps how much tab text is written into it.
  query.cchTextMax = sizeof tab;
  ::SendMessageA(windows.HandleOf(*form->Pages), TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
  EXPECT_STREQ(tab, "Einfügen");
}

TEST_F(Win32WindowSystemTest, controls_paint_into_a_memory_dc) {
  auto form = MakeProbe("Prüfung Malen");
  struct Case {
    const ui::Control* control;
    std::size_t atLeast;  // background, frame or bevel, text
  };
  // A raised bevel gives the panel the bevel colour it needs to reach three colours.
  form->Buttons->SetBevelOuter(ui::bvRaised);
  for (Case c : {Case{form->Label, 2}, Case{form->Accept, 3}, Case{form->Buttons, 3}}) {
    win::MemoryCanvas canvas(c.control->Width(), c.control->Height());
    ASSERT_TRUE(windows.PaintControl(*c.control, canvas.Dc(),
                                     RECT{0, 0, canvas.Width(), canvas.Height()}));
    EXPECT_GE(DistinctColours(canvas), c.atLeast) << c.control->Name();
  }
  // The label wraps its long second line: text reaches the third line.
  win::MemoryCanvas label(form->Label->Width(), form->Label->Height());
  windows.PaintControl(*form->Label, label.Dc(), RECT{0, 0, label.Width(), label.Height()});
  // The bottom-right pixel stands for the background. Any other value in rows 30 to 44 counts as
  // text on the third line.
  const unsigned background = label.Pixel(label.Width() - 1, label.Height() - 1);
  bool thirdLine = false;
  for (int y = 30; y < 45; ++y)
    for (int x = 0; x < label.Width(); ++x) thirdLine = thirdLine || label.Pixel(x, y) != background;
  EXPECT_TRUE(thirdLine);
}

TEST_F(Win32WindowSystemTest, freeing_a_form_or_a_control_takes_its_windows_along) {
  auto form = MakeProbe("Prüfung Freigabe");
  HWND formWindow = windows.HandleOf(*form);
  HWND labelWindow = windows.HandleOf(*form->Label);
  form->Pages->SetActivePage(form->Second);  // its list's window is made as it first shows
  HWND listWindow = windows.HandleOf(*form->Targets);
  ASSERT_TRUE(::IsWindow(labelWindow));
  // Free destroys the label's window at once. The field is cleared because it would otherwise
  // point at the freed label.
  form->Label->Free();
  form->Label = nullptr;
  EXPECT_FALSE(::IsWindow(labelWindow));
  EXPECT_TRUE(::IsWindow(formWindow));
  // Dropping the owner frees the form and every window under it, including the list's late-made
  // one. WindowOf then maps the old handle to no control.
  form.reset();
  EXPECT_FALSE(::IsWindow(formWindow));
  EXPECT_FALSE(::IsWindow(listWindow));
  EXPECT_EQ(windows.WindowOf(listWindow), nullptr);
}

TEST_F(Win32WindowSystemTest, plain_messages_carry_the_program_title) {
  std::string caption, text;
  {
    WindowDriver driver([&](WindowDriver& d) {
      // #32770 is the system dialog class. Its caption must be the application's title, here the
      // test program's.
      HWND box = d.WaitForWindow("win32_tests", "#32770");
      if (!box) return;
      caption = WindowDriver::TextOf(box);
      text = WindowDriver::TextOf(::GetDlgItem(box, 0xFFFF));  // the box's text
      ::PostMessageA(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    windows.ShowPlainMessage("Möglicher Fehler:\r\nDatei fehlt");
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(caption, "win32_tests");
  EXPECT_EQ(text, "Möglicher Fehler:\r\nDatei fehlt");
}

TEST_F(Win32WindowSystemTest, the_message_box_form_shows_its_text_and_answers_by_its_buttons) {
  std::string text;
  int labelHeight = 0;
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND box = d.WaitForWindow("Prüfung Box", "VcardModuleDialog");
      if (!box) return;
      // The label is found by its text: the HTML bold and break render as plain text with the
      // break as CRLF.
      HWND label = WindowDriver::FindChild(box, "VcardModuleHtmlLabel",
                                           "Möglicher Fehler:\r\nDie Datei fehlt.");
      if (label) {
        text = WindowDriver::TextOf(label);
        RECT r{};
        ::GetWindowRect(label, &r);
        labelHeight = r.bottom - r.top;
      }
      ::PostMessageA(WindowDriver::FindChild(box, "BUTTON", "Schließen"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(box);
    });
    ShowMessageBox("<B>Möglicher Fehler:</B><BR>Die Datei fehlt.", "", "Prüfung Box");
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(text, "Möglicher Fehler:\r\nDie Datei fehlt.");
  // Two lines need at least twice the default font's height plus 6.
  EXPECT_GE(labelHeight, 2 * windows.TextHeight(ui::DefaultControlFont()) + 6) << "sized to its two lines";

  // Enter answers yes, and Escape answers no.
  for (int key : {VK_RETURN, VK_ESCAPE}) {
    WindowDriver driver([key](WindowDriver& d) {
      HWND box = d.WaitForWindow("Prüfung Frage", "VcardModuleDialog");
      if (!box) return;
      WindowDriver::PostKey(box, key);  // the focus starts on "Ja"
      d.WaitUntilHidden(box);
    });
    EXPECT_EQ(ShowQuestionBox("Weiter?", "", "Prüfung Frage"), key == VK_RETURN) << key;
    EXPECT_FALSE(driver.NetFired());
  }
}

TEST_F(Win32WindowSystemTest, screen_cursor_and_text_measures) {
  windows.SetScreenCursor(ui::crHourGlass);
  EXPECT_EQ(windows.ScreenCursor(), ui::crHourGlass);
  windows.SetScreenCursor(ui::crDefault);
  EXPECT_EQ(windows.ScreenCursor(), ui::crDefault);

  const TFont tahoma = ui::DefaultControlFont();
  TFont bold = tahoma;
  bold.Style.Include(TFontStyle::fsBold);
  EXPECT_GT(windows.TextWidth(tahoma, "Übernehmen"), windows.TextWidth(tahoma, "Über"));
  EXPECT_GE(windows.TextWidth(bold, "Übernehmen"), windows.TextWidth(tahoma, "Übernehmen"));
  EXPECT_EQ(windows.TextWidth(tahoma, ""), 0);
  EXPECT_GE(windows.TextHeight(tahoma), 11);

  // At least one monitor exists, and its work area is never taller than the monitor.
  const auto monitors = windows.Monitors();
  ASSERT_FALSE(monitors.empty());
  EXPECT_GT(monitors.front().bounds.width, 0);
  EXPECT_LE(monitors.front().workArea.height, monitors.front().bounds.height);
  // The application title is the test program's name.
  EXPECT_EQ(windows.ApplicationTitle(), "win32_tests");
}

// Unlike the fixture, this window system is given the module's resources, so pictures and glyphs
// can load from them.
TEST(win32_window_system, pictures_and_glyphs_come_from_the_resource_module) {
  test::ModuleResources resources;
  ASSERT_TRUE(resources.Get()) << test::ModulePath();
  win::Win32WindowSystem windows(resources.Get());
  ui::ScopedWindowSystem current(windows);
  auto form = ui::Form::Create<ProbeForm>(nullptr, "Prüfung Bilder");

  win::MemoryCanvas picture(24, 24);
  ASSERT_TRUE(windows.PaintControl(*form->Picture, picture.Dc(), RECT{0, 0, 24, 24}));
  EXPECT_GE(DistinctColours(picture), 4u);
  // The bottom-left pixel must not show the see-through colour.
  EXPECT_NE(picture.Pixel(0, 23), 0xFF00FFu) << "the see-through colour is not drawn";

  // The caption is emptied so only the glyph can tell the two paintings apart.
  form->Accept->SetCaption("");
  win::MemoryCanvas withGlyph(110, 26);
  windows.PaintControl(*form->Accept, withGlyph.Dc(), RECT{0, 0, 110, 26});
  form->Accept->Glyph.clear();
  win::MemoryCanvas without(110, 26);
  windows.PaintControl(*form->Accept, without.Dc(), RECT{0, 0, 110, 26});
  // Clearing Glyph removes the glyph's colours from the button.
  EXPECT_GT(DistinctColours(withGlyph), DistinctColours(without));
}

}  // namespace
}  // namespace vc

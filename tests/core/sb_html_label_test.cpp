/*
 * Checks the TSBHTM label under a headless window system with 6 pixels a character, 7 in bold and
 * 13 a line: auto sizing by Align and AutoSizeType, the text origin inside bevels and border, the
 * cursor over links, and link presses routed through a fake system shell with its file
 * associations, beep and dialog. The fixture's members are declared so the window system and its
 * scope exist before label_ is built and outlive it.
 */
#include "core/ui/sb_html_label.h"

#include <gtest/gtest.h>

#include "core/ui/headless_window_system.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

// A label of 120 x 40 under the headless window system (6 pixels a
// character, 7 in bold, 13 a line).
class sb_html_label : public ::testing::Test {
 protected:
  void SetUp() override { label_.SetBounds(10, 20, 120, 40); }

  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  TSBHTM label_{nullptr, "Label"};
};

TEST_F(sb_html_label, paint_sizes_the_allowed_direction_to_the_text_plus_six) {
  struct Case {
    ui::Align align;
    ui::AutoSizeType type;
    int width, height;
  };
  // "<b>Kopf</b><br>eins zwei drei vier": bold 28 wide; 19 plain characters
  // wrap at 100 into two lines: three lines of 13 in all.
  const Case cases[] = {
      {ui::Align::None, ui::AutoSizeType::Vertical, 100, 3 * 13 + 6},
      {ui::Align::Top, ui::AutoSizeType::Vertical, 100, 3 * 13 + 6},
      {ui::Align::Left, ui::AutoSizeType::Vertical, 6, 40},  // may not grow that way
      {ui::Align::None, ui::AutoSizeType::Horizontal, 19 * 6 + 6, 40},
      {ui::Align::None, ui::AutoSizeType::Both, 19 * 6 + 6, 2 * 13 + 6},
      {ui::Align::Client, ui::AutoSizeType::Both, 100, 40},
  };
  // Each case builds a fresh label, so no sizing carries over from the previous one.
  for (const Case& c : cases) {
    TSBHTM label(nullptr);
    label.SetBounds(0, 0, 100, 40);
    label.SetHTMLText("<b>Kopf</b><br>eins zwei drei vier");
    label.SetAlign(c.align);
    label.SetAutoSizeType(c.type);
    label.SetAutoSizing(true);
    label.Paint();
    EXPECT_EQ(label.Width(), c.width) << int(c.align) << "/" << int(c.type);
    EXPECT_EQ(label.Height(), c.height) << int(c.align) << "/" << int(c.type);
  }
}

TEST_F(sb_html_label, switching_auto_sizing_on_shrinks_the_aligned_side_until_the_next_paint) {
  label_.SetHTMLText("Text");
  label_.SetAlign(ui::Align::Top);
  label_.SetAutoSizing(true);
  // Before any paint there is no measured text, so the aligned side becomes just the 6; after the
  // paint one line gives 13 + 6 = 19.
  EXPECT_EQ(label_.Height(), 6);
  label_.Paint();
  EXPECT_EQ(label_.Height(), 19);
  label_.SetAutoSizeType(ui::AutoSizeType::Vertical);  // re-applies AutoSizing
  EXPECT_EQ(label_.Height(), 6);

  TSBHTM right(nullptr);
  right.SetBounds(0, 0, 50, 50);
  right.SetAlign(ui::Align::Right);
  right.SetAutoSizing(true);
  EXPECT_EQ(right.Width(), 6);
  EXPECT_EQ(right.Height(), 50);

  TSBHTM off(nullptr);
  off.SetBounds(0, 0, 50, 50);
  off.SetHTMLText("x");
  off.Paint();
  EXPECT_EQ(off.Height(), 50);  // without AutoSizing the size stays
}

TEST_F(sb_html_label, text_starts_inside_bevels_and_border) {
  label_.SetHTMLText("<A HREF=\"http://a\">ab</A>");
  label_.SetBevelOuter(2);
  label_.SetBevelInner(1);
  label_.SetBevelWidth(2);
  label_.SetBorderWidth(3);
  // 7 here equals the two bevels of width 2 plus the border width of 3.
  EXPECT_EQ(label_.TextOrigin(), 7);
  const MarkupLayout& layout = label_.Paint();
  EXPECT_EQ(layout.lines.at(0).runs.at(0).left, 7);
  EXPECT_EQ(layout.lines.at(0).top, 7);
  // "ab" at 6 pixels a character covers x 7 to 18, so 6 and 19 fall outside the link.
  EXPECT_EQ(label_.CursorAt(7, 7), ui::crHandPoint);
  EXPECT_EQ(label_.CursorAt(6, 7), ui::crDefault);
  EXPECT_EQ(label_.CursorAt(19, 7), ui::crDefault);
}

TEST_F(sb_html_label, a_press_follows_only_addresses_through_shell_open_and_reports_the_opened_link) {
  struct Case {
    const char* target;
    std::intptr_t shellCode;
    const char* shellLine;  // nullptr: the shell is not asked
    bool opened;
    bool beep;
  };
  const Case cases[] = {
      {"http://example.org", 42, "open \"http://example.org\"", true, false},
      {"mailto:info@example.org", 42, "open \"mailto:info@example.org\"", true, false},
      {"FILE://C:\\Daten\\a.txt", 42, "open \"C:\\Daten\\a.txt\"", true, false},
      {"x file://a file://b", 42, "open \"x a file://b\"", true, false},
      {"C:\\Daten\\a.txt", 42, nullptr, false, false},
      {"www.example.org", 42, nullptr, false, false},
      {"http://kaputt", 2, "open \"http://kaputt\"", false, true},
      {"http://ohne", 31, "open \"http://ohne\"", false, true},
  };
  test::TempHost host;  // the program list is looked for beside the host
  for (const Case& c : cases) {
    // A fresh window system and shell each case keep the logs to that case's lines.
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    test::FakeSystemShell shell;
    shell.shellCode = c.shellCode;
    TSBHTM label(nullptr);
    label.SetBounds(0, 0, 200, 40);
    label.SetHTMLText(std::string("vor <A HREF=\"") + c.target + "\">Link</A>");
    int opened = 0;
    label.OnLinkOpened = [&] { ++opened; };
    label.MouseDown(3, 3);  // "vor": no link there
    // "vor " is 4 characters, 24 pixels, so x = 30 falls on "Link".
    label.MouseDown(30, 3);
    EXPECT_EQ(opened, c.opened ? 1 : 0) << c.target;
    EXPECT_EQ(shell.LogLines("shell: "),
              c.shellLine ? std::vector<std::string>{c.shellLine} : std::vector<std::string>{})
        << c.target;
    EXPECT_EQ(windows.LogLines("beep").size(), c.beep ? 1u : 0u) << c.target;
  }
}

TEST_F(sb_html_label, a_file_link_opens_with_its_program_and_right_ctrl_lets_the_user_choose) {
  test::TempHost host;
  test::FakeSystemShell shell;
  // The association makes the press start notepad with the file instead of asking the shell to
  // open it.
  shell.associations[".txt"] = "C:\\Windows\\notepad.exe";
  label_.SetHTMLText("<A HREF=\"file://C:\\Daten\\a.txt\">Link</A>");
  int opened = 0;
  label_.OnLinkOpened = [&] { ++opened; };
  label_.MouseDown(3, 3);
  EXPECT_EQ(shell.LogLines("start: "),
            (std::vector<std::string>{"\"C:\\Windows\\notepad.exe\" \"C:\\Daten\\a.txt\""}));

  // Right Ctrl held, and the dialog cancelled: nothing opens, no beep, and
  // the link counts as followed.
  shell.rightCtrl = true;
  // The queued cancel answers the program dialog that the next press opens.
  windows_.Queue(ui::UserAction::CancelDialog());
  label_.MouseDown(3, 3);
  EXPECT_EQ(shell.LogLines("start: ").size(), 1u);
  EXPECT_EQ(windows_.LogLines("dialog: ").size(), 1u);
  EXPECT_TRUE(windows_.LogLines("beep").empty());
  // Both presses count, the cancelled choice included.
  EXPECT_EQ(opened, 2);
}

TEST_F(sb_html_label, is_its_own_class_and_publishes_its_settings) {
  EXPECT_EQ(label_.ClassName(), "TSBHTM");
  EXPECT_TRUE(label_.InheritsFrom("THTMLabel"));
  EXPECT_EQ(label_.Caption(), "");
  EXPECT_TRUE(label_.SetOrdinalProperty("BevelOuter", 2));
  EXPECT_EQ(label_.BevelOuter(), 2);
  // Property names match regardless of letter case, and 1 sets a boolean property on.
  EXPECT_TRUE(label_.SetOrdinalProperty("autosizing", 1));
  EXPECT_TRUE(label_.AutoSizing());
}

}  // namespace
}  // namespace vc

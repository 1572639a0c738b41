// Links from the keyboard: Tab walks a label's links before it leaves the
// label, Enter and Space follow the focused link as a click does, a screen
// reader is told which link has the focus, and the message box lets a link
// in its text take those keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/virtual_keys.h"
#include "core/services/message_box_form.h"
#include "core/ui/accessibility/html_label_accessible.h"
#include "core/ui/flat_button.h"
#include "core/ui/headless_window_system.h"
#include "core/ui/sb_html_label.h"
#include "core/ui/tab_walk.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

using ui::UserAction;

const char kTwoLinks[] =
    "Siehe <A HREF=\"http://example.org/preise\">Preise</A> und "
    "<A HREF=\"mailto:info@example.org\">Post</A>";

class link_keys : public ::testing::Test {
 protected:
  test::TempHost host_{"Host.exe"};
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::FakeSystemShell shell_;
};

TEST_F(link_keys, tab_walks_the_links_of_a_label_before_it_moves_on) {
  ui::FlatButton before(nullptr, "Vorher"), after(nullptr, "Nachher");
  TSBHTM label(nullptr);
  label.SetHTMLText(kTwoLinks);
  const std::vector<ui::Control*> order{&before, &label, &after};
  struct Step {
    bool forward;
    ui::Control* focus;
    int link;  // the label's focused link after the step
  };
  struct Case {
    const char* name;
    ui::Control* start;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"forward through both links and on",
       &before,
       {{true, &label, 0}, {true, &label, 1}, {true, &after, 1}, {true, &before, 1}}},
      {"backwards enters at the last link",
       &after,
       {{false, &label, 1}, {false, &label, 0}, {false, &before, 0}}},
      {"forward after backwards starts at the first link again",
       &before,
       {{false, &after, -1}, {false, &label, 1}, {false, &label, 0}, {true, &label, 1},
        {true, &after, 1}, {false, &label, 1}}},
  };
  for (const Case& c : cases) {
    label.SetHTMLText("");
    label.SetHTMLText(kTwoLinks);  // a new text focuses no link
    ASSERT_EQ(label.FocusedLink(), -1) << c.name;
    ui::Control* focus = c.start;
    int step = 0;
    for (const Step& s : c.steps) {
      focus = ui::WalkTab(order, focus, s.forward);
      EXPECT_EQ(focus, s.focus) << c.name << ", step " << step;
      EXPECT_EQ(label.FocusedLink(), s.link) << c.name << ", step " << step;
      ++step;
    }
  }

  // The only stop: Tab goes round its links.
  label.FocusEdgeLink(true);
  EXPECT_EQ(ui::WalkTab({&label}, &label, true), &label);
  EXPECT_EQ(label.FocusedLink(), 1);
  EXPECT_EQ(ui::WalkTab({&label}, &label, true), &label);
  EXPECT_EQ(label.FocusedLink(), 0);
  EXPECT_EQ(ui::WalkTab({}, &label, true), nullptr);
}

TEST_F(link_keys, only_a_label_with_links_is_a_tab_stop) {
  TSBHTM label(nullptr);
  ui::HtmlLabel plain(nullptr, "HTMLabel1");
  for (ui::HtmlLabel* l : {static_cast<ui::HtmlLabel*>(&label), &plain}) {
    l->SetHTMLText("<B>3</B> Kontakte");
    EXPECT_FALSE(l->TabStop());
    EXPECT_FALSE(l->CanFocus());
    EXPECT_FALSE(l->FocusNextLink(true));
    l->SetHTMLText(kTwoLinks);
    EXPECT_TRUE(l->TabStop());
    EXPECT_TRUE(l->CanFocus());
    EXPECT_EQ(l->LinkCount(), 2);
  }
  // A text without a link target that can be followed is still a link:
  // the keys reach it, and following it does nothing.
  label.SetHTMLText("<A HREF=\"notepad.exe\">Notiz</A>");
  EXPECT_TRUE(label.TabStop());
}

TEST_F(link_keys, enter_and_space_follow_the_focused_link_as_a_click_does) {
  TSBHTM label(nullptr);
  label.SetBounds(0, 0, 300, 40);
  label.SetHTMLText(kTwoLinks);
  int opened = 0;
  label.OnLinkOpened = [&] { ++opened; };
  const ui::ShiftState none, ctrl{false, true, false}, shift{true, false, false};

  // No link focused: the keys are not the label's.
  EXPECT_FALSE(label.TakesKey(vk::Return, none));
  EXPECT_FALSE(label.KeyDown(vk::Return, none));
  label.FocusEdgeLink(true);
  EXPECT_FALSE(label.KeyDown(vk::Return, ctrl));
  EXPECT_FALSE(label.KeyDown('A', none));
  EXPECT_TRUE(label.KeyDown(vk::Return, none));
  label.FocusNextLink(true);
  EXPECT_TRUE(label.KeyDown(vk::Space, shift));
  // A click on the first link opens it the same way.
  label.Paint();
  const LayoutRun& run = label.Layout().lines[0].runs[1];
  ASSERT_EQ(run.link, 0);
  label.MouseDown(run.left + 1, run.top + 1);
  EXPECT_EQ(shell_.LogLines("shell: "),
            (std::vector<std::string>{"open \"http://example.org/preise\"",
                                      "open \"mailto:info@example.org\"",
                                      "open \"http://example.org/preise\""}));
  EXPECT_EQ(opened, 3);
}

TEST_F(link_keys, a_screen_reader_hears_which_link_has_the_focus) {
  TSBHTM label(nullptr);
  label.SetHTMLText(kTwoLinks);
  ui::HtmlLabelAccessible tree(label, nullptr);
  EXPECT_FALSE(tree.FocusedElement());
  EXPECT_EQ(tree.Element({0}).states & ui::kAccFocused, 0u);
  label.FocusEdgeLink(false);
  EXPECT_EQ(tree.FocusedElement(), (ui::AccessiblePath{1}));
  EXPECT_NE(tree.Element({1}).states & ui::kAccFocused, 0u);
  EXPECT_EQ(tree.Element({0}).states & ui::kAccFocused, 0u);
}

TEST_F(link_keys, the_message_box_lets_a_link_in_its_text_take_tab_enter_and_space) {
  const ui::ShiftState shift{true, false, false};
  struct Case {
    const char* name;
    std::vector<UserAction> script;
    int result;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"Tab, Enter: the first link",
       {UserAction::Press(vk::Tab), UserAction::Press(vk::Return)},
       ui::mrCancel,
       {"open \"http://example.org/preise\""}},
      {"Tab, Tab, Space: the second link",
       {UserAction::Press(vk::Tab), UserAction::Press(vk::Tab), UserAction::Press(vk::Space)},
       ui::mrCancel,
       {"open \"mailto:info@example.org\""}},
      {"Shift+Tab, Enter: the last link",
       {UserAction::Press(vk::Tab, shift), UserAction::Press(vk::Return)},
       ui::mrCancel,
       {"open \"mailto:info@example.org\""}},
      {"three Tabs: back on Schließen",
       {UserAction::Press(vk::Tab), UserAction::Press(vk::Tab), UserAction::Press(vk::Tab),
        UserAction::Press(vk::Return)},
       ui::mrOk,
       {}},
  };
  for (const Case& c : cases) {
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    test::FakeSystemShell shell;
    auto box = CreateMessageBoxForm();
    for (const UserAction& action : c.script) windows.Queue(action);
    EXPECT_EQ(box->Execute(false, kTwoLinks, "", ""), c.result) << c.name;
    EXPECT_EQ(shell.LogLines("shell: "), c.opened) << c.name;
    EXPECT_TRUE(windows.ScriptDone()) << c.name;
  }
}

}  // namespace
}  // namespace vc

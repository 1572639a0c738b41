#include "core/services/message_box_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "core/platform/platform.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"
#include "core/ui/headless_window_system.h"

namespace vc {
namespace {

namespace fs = std::filesystem;
using ui::UserAction;

// A box under the headless window system (one 1024 x 768 monitor; 6
// pixels a character, 13 a line), with a temp folder as the host program's
// folder for scheme files.
class message_box_form : public ::testing::Test {
 protected:
  // The host program's folder, without its trailing separator.
  std::string Folder() const {
    const std::string& f = host_.Folder();
    return f.substr(0, f.size() - 1);
  }

  int Run(bool question, const std::vector<UserAction>& script, const std::string& message = "Text",
          const std::string& help = "") {
    box_ = CreateMessageBoxForm();
    for (const UserAction& action : script) windows_.Queue(action);
    return box_->Execute(question, message, help, "Titel");
  }
  bool ClosedIdle() const { return !windows_.LogLines("idle-answer: ").empty(); }

  test::TempHost host_{"Host.exe"};
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::FakeSystemShell shell_;
  ui::Owned<TFSB_BOX> box_;
};

TEST_F(message_box_form, keys_and_buttons_give_the_results_of_the_table) {
  const ui::ShiftState none, shift{true, false, false}, ctrl{false, true, false};
  struct Case {
    const char* name;
    bool question;
    std::vector<UserAction> script;
    int result;
    bool idle;  // the script did not close the box
  };
  const Case cases[] = {
      {"message: a letter closes", false, {UserAction::Press('A')}, ui::mrCancel, false},
      {"message: an arrow closes", false, {UserAction::Press(ui::VK_RIGHT_)}, ui::mrCancel, false},
      {"message: Shift+letter does not", false, {UserAction::Press('A', shift)}, ui::mrCancel, true},
      {"message: Ctrl+C does not", false, {UserAction::Press('C', ctrl)}, ui::mrCancel, true},
      {"message: Shift alone does not", false, {UserAction::Press(ui::VK_SHIFT_, none)},
       ui::mrCancel, true},
      {"message: F1 is swallowed", false, {UserAction::Press(ui::VK_F1_)}, ui::mrCancel, true},
      {"message: Tab moves the focus", false, {UserAction::Press(ui::VK_TAB_)}, ui::mrCancel, true},
      {"message: Escape", false, {UserAction::Press(ui::VK_ESCAPE_)}, ui::mrCancel, false},
      {"message: Enter on Schließen", false, {UserAction::Press(ui::VK_RETURN_)}, ui::mrOk, false},
      {"message: click on Schließen", false, {UserAction::ClickOn("FB_BREAK2")}, ui::mrCancel,
       false},
      {"message: close box", false, {UserAction::CloseWindow()}, ui::mrCancel, false},
      {"question: a letter does not close", true, {UserAction::Press('A')}, ui::mrCancel, true},
      {"question: F1 is swallowed", true, {UserAction::Press(ui::VK_F1_)}, ui::mrCancel, true},
      {"question: Enter on Ja", true, {UserAction::Press(ui::VK_RETURN_)}, ui::mrOk, false},
      {"question: Right, Enter on Nein", true,
       {UserAction::Press(ui::VK_RIGHT_), UserAction::Press(ui::VK_RETURN_)}, ui::mrCancel, false},
      {"question: Left twice, Enter on Ja", true,
       {UserAction::Press(ui::VK_LEFT_), UserAction::Press(ui::VK_LEFT_),
        UserAction::Press(ui::VK_RETURN_)},
       ui::mrOk, false},
      {"question: Tab, Enter on Nein", true,
       {UserAction::Press(ui::VK_TAB_), UserAction::Press(ui::VK_RETURN_)}, ui::mrCancel, false},
      {"question: Escape", true, {UserAction::Press(ui::VK_ESCAPE_)}, ui::mrCancel, false},
      {"question: click on Ja", true, {UserAction::ClickOn("FB_OK")}, ui::mrOk, false},
      {"question: click on Nein", true, {UserAction::ClickOn("FB_BREAK1")}, ui::mrCancel, false},
      {"question: close box", true, {UserAction::CloseWindow()}, ui::mrCancel, false},
  };
  for (const Case& c : cases) {
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);
    auto box = CreateMessageBoxForm();
    for (const UserAction& action : c.script) windows.Queue(action);
    EXPECT_EQ(box->Execute(c.question, "Text", "", ""), c.result) << c.name;
    EXPECT_EQ(windows.LogLines("idle-answer: ") == std::vector<std::string>{"close FSB_BOX"}, c.idle)
        << c.name;
    EXPECT_TRUE(windows.ScriptDone()) << c.name;
  }
}

TEST_F(message_box_form, sizes_itself_to_the_text_below_a_cap_of_70_percent) {
  EXPECT_EQ(Run(false, {}, "eins\r\nzwei"), ui::mrCancel);
  EXPECT_EQ(box_->MessageLabel->Layout().lines.size(), 2u);
  EXPECT_EQ(box_->MessageLabel->Height(), 2 * 13 + 6);
  EXPECT_EQ(box_->ClientHeight(), 32 + 37);
  EXPECT_EQ(box_->Pmsg->Top(), 34);
  EXPECT_EQ(box_->MaxHeight(), 538);  // 70 % of 768, rounded
  EXPECT_EQ(windows_.LogLines("message: "), (std::vector<std::string>{"eins<BR>zwei"}));
  EXPECT_EQ(windows_.LogLines("front: "), (std::vector<std::string>{"FSB_BOX"}));

  std::string tall;
  for (int i = 0; i < 60; ++i) tall += "Zeile<BR>";
  Run(true, {}, tall);
  EXPECT_EQ(box_->MessageLabel->Height(), 61 * 13 + 6);
  EXPECT_EQ(box_->ClientHeight(), 538);
  EXPECT_EQ(box_->Pquestion->Bounds(), (ui::Rect{0, 538 - 35, 406, 35}));  // the buttons stay in view
  // Placed again for its grown height: centred in the work area, whole.
  EXPECT_EQ(box_->Bounds(), (ui::Rect{309, 100, 406, 538}));
  EXPECT_EQ(windows_.LogLines("question: ").size(), 1u);
}

TEST_F(message_box_form, help_unfolds_once_below_the_buttons) {
  Run(false, {UserAction::ClickOn("FBhelpS"), UserAction::ClickOn("FBhelpS")}, "Text",
      "Hilfe eins\r\nzwei");
  EXPECT_TRUE(box_->FP_help->Visible());
  EXPECT_FALSE(box_->FBhelpS->Enabled());
  EXPECT_EQ(box_->HelpLabel->Layout().lines.size(), 2u);
  EXPECT_EQ(box_->FP_help->Height(), 32 + 5);
  EXPECT_EQ(box_->ClientHeight(), 19 + 37 + 37);
  EXPECT_EQ(box_->Pmsg->Top(), 21);
  EXPECT_EQ(box_->FP_help->Top(), 56);
  // The button row sits inside the raised bevel of its panel.
  EXPECT_EQ(box_->PmsgButtons->Bounds(), (ui::Rect{406 - 1 - 183, 1, 183, 33}));
  // The click gave "Hilfe" the focus, which it hands on as it is disabled.
  EXPECT_EQ(box_->ActiveControl(), box_->FB_BREAK2);

  // Without a help text there is no "Hilfe" to press.
  Run(true, {UserAction::ClickOn("FBhelpQ")});
  EXPECT_FALSE(box_->FBhelpQ->Visible());
  EXPECT_FALSE(box_->FP_help->Visible());
  EXPECT_EQ(box_->ClientHeight(), 19 + 37);
}

TEST_F(message_box_form, caption_falls_back_to_the_application_title) {
  windows_.SetApplicationTitle("Warenwirtschaft");
  auto box = CreateMessageBoxForm();
  box->Execute(false, "x", "", "");
  EXPECT_EQ(box->Caption(), "Warenwirtschaft");
  Run(false, {});
  EXPECT_EQ(box_->Caption(), "Titel");
}

TEST_F(message_box_form, an_opened_link_closes_the_box_and_lets_go_of_the_front) {
  const std::string link = "Siehe <A HREF=\"http://example.org\">hier</A>";
  EXPECT_EQ(Run(true, {UserAction::MouseDownAt("MessageLabel", 40, 3)}, link), ui::mrCancel);
  EXPECT_TRUE(box_->Closing);
  EXPECT_FALSE(ClosedIdle());
  EXPECT_EQ(shell_.LogLines("shell: "), (std::vector<std::string>{"open \"http://example.org\""}));
  EXPECT_FALSE(box_->HandleMessage(WM_ACTIVATE_, WA_INACTIVE_, 0));
  EXPECT_EQ(windows_.LogLines("front: ").size(), 1u);  // only the show's

  shell_.shellCode = 2;  // file not found
  windows_.IdleAnswer = ui::HeadlessWindowSystem::BoxAnswer::Yes;
  EXPECT_EQ(Run(true, {UserAction::MouseDownAt("MessageLabel", 40, 3)}, link), ui::mrOk);
  EXPECT_FALSE(box_->Closing);
  EXPECT_EQ(windows_.LogLines("beep").size(), 1u);
  EXPECT_EQ(windows_.LogLines("idle-answer: "), (std::vector<std::string>{"yes FSB_BOX"}));
}

TEST_F(message_box_form, stays_in_front_when_another_window_is_activated) {
  auto box = CreateMessageBoxForm();
  box->HandleMessage(WM_ACTIVATE_, 1, 0);  // the box itself becomes active
  EXPECT_TRUE(windows_.LogLines("front: ").empty());
  box->HandleMessage(WM_ACTIVATE_, WA_INACTIVE_, 0);
  EXPECT_EQ(windows_.LogLines("front: "), (std::vector<std::string>{"FSB_BOX"}));
  box->Closing = true;
  EXPECT_FALSE(box->OtherWindowActivated());
  EXPECT_EQ(windows_.LogLines("front: ").size(), 1u);
}

TEST_F(message_box_form, is_built_white_with_button_face_panels_whatever_the_scheme_says) {
  ASSERT_TRUE(DefaultPlatform().WriteFile(
      Folder() + "\\Host.exe.SKM",
      "Form_Color=clYellow\r\nTFlatPanel_Color=clRed\r\nTPanel_Color=clBlue\r\n"
      "TPanel_BevelOuter=2\r\nTFlatPanel_ColorHighLight=clLime\r\nTFlatPanel_ColorShadow=clNavy\r\n"));
  auto box = CreateMessageBoxForm();
  EXPECT_EQ(box->Name(), "FSB_BOX");
  EXPECT_EQ(box->GetColor(), clWhite);
  EXPECT_EQ(box->BorderWidth(), 2);
  EXPECT_FALSE(box->CaptionIcon());
  for (ui::Panel* panel : {static_cast<ui::Panel*>(box->Pmsg), static_cast<ui::Panel*>(box->Pquestion),
                           box->PmsgButtons, box->PquestionButtons})
    EXPECT_EQ(panel->GetColor(), clBtnFace) << panel->Name();
  for (ui::Panel* row : {box->PmsgButtons, box->PquestionButtons})
    EXPECT_EQ(row->BevelOuter(), ui::bvNone) << row->Name();
  EXPECT_EQ(box->Pmsg->ColorHighLight(), clLime);
  EXPECT_EQ(box->Pmsg->ColorShadow(), clNavy);
  EXPECT_EQ(box->FP_help->GetColor(), 0x0000FF);  // the scheme reaches it
  EXPECT_EQ(box->HelpContext(), 1);
  EXPECT_TRUE(box->KeyPreview());
  EXPECT_TRUE(box->FormStyleStayOnTop());
  EXPECT_FALSE(box->Closing);
  EXPECT_EQ(box->FB_OK->Caption(), "Ja");
  EXPECT_EQ(box->FB_BREAK1->Caption(), "Nein");
  EXPECT_EQ(box->FB_BREAK2->Caption(), "Schließen");
  EXPECT_EQ(box->FBhelpQ->Caption(), "Hilfe");
  EXPECT_EQ(box->FBhelpQ->Width(), 94);
  EXPECT_EQ(box->FB_OK->Width(), 77);
  EXPECT_EQ(box->MessageLabel->Parent(), box.get());
  EXPECT_EQ(box->HelpLabel->Parent(), box->FP_help);
  EXPECT_TRUE(box->MessageLabel->AutoSizing());
  EXPECT_EQ(box->MessageLabel->GetAlign(), ui::Align::Top);

  box->Execute(false, "x", "", "");
  // Shown, the text and the help lie on the white of the box.
  for (ui::Control* white : std::initializer_list<ui::Control*>{box.get(), box->MessageLabel,
                                                                box->HelpLabel, box->FP_help})
    EXPECT_EQ(white->GetColor(), clWhite) << white->Name();
}

TEST_F(message_box_form, appears_centred_on_the_monitor_of_the_active_window) {
  windows_.SetMonitors({{{0, 0, 1024, 768}, {0, 0, 1024, 738}},
                        {{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}}});
  windows_.SetActiveFormBounds({-1000, 200, 400, 300});
  auto box = CreateMessageBoxForm();
  EXPECT_EQ(box->Bounds(), (ui::Rect{-1280 + 437, 418, 406, 187}));
  EXPECT_EQ(box->GetPosition(), ui::Position::Designed);
}

}  // namespace
}  // namespace vc

#include "core/services/message_box.h"

#include <gtest/gtest.h>

#include "core/base/error.h"
#include "core/ui/headless_window_system.h"

namespace vc {
namespace {

using ui::UserAction;

TEST(message_box, shows_one_log_line_per_box_and_answers_questions) {
  ui::HeadlessWindowSystem windows;
  ui::ScopedWindowSystem scope(windows);
  ShowMessageBox(PossibleErrorHeader() + "Zeile 1\r\nZeile 2", "", "");
  windows.Queue(UserAction::ClickOn("FB_OK"));
  EXPECT_TRUE(ShowQuestionBox("Weiter?", "", ""));
  windows.Queue(UserAction::Press(ui::VK_ESCAPE_));
  EXPECT_FALSE(ShowQuestionBox("Weiter?", "", ""));
  EXPECT_FALSE(ShowQuestionBox("Weiter?", "", ""));  // left idle: closed
  windows.IdleAnswer = ui::HeadlessWindowSystem::BoxAnswer::Yes;
  EXPECT_TRUE(ShowQuestionBox("Weiter?", "", ""));
  windows.IdleAnswer = ui::HeadlessWindowSystem::BoxAnswer::No;
  EXPECT_FALSE(ShowQuestionBox("Weiter?", "", ""));

  EXPECT_EQ(windows.LogLines("message: "),
            (std::vector<std::string>{"<B>Möglicher Fehler:</B><BR>Zeile 1<BR>Zeile 2"}));
  EXPECT_EQ(windows.LogLines("question: ").size(), 5u);
  EXPECT_EQ(windows.LogLines("idle-answer: "),
            (std::vector<std::string>{"close FSB_BOX", "close FSB_BOX", "yes FSB_BOX",
                                      "no FSB_BOX"}));
  EXPECT_TRUE(windows.LogLines("idle-close: ").empty());
  EXPECT_TRUE(windows.ModalStack().empty());
}

TEST(message_box, lines_to_html_and_the_error_header) {
  EXPECT_EQ(LinesToHtml("a\r\nb\r\n\r\nc\nd\re"), "a<BR>b<BR><BR>c\nd\re");
  EXPECT_EQ(PossibleErrorHeader(), "<B>Möglicher Fehler:</B><BR>");
}

TEST(message_box, without_a_window_system_the_error_reaches_the_caller) {
  EXPECT_THROW(ShowMessageBox("x", "", ""), Error);
}

}  // namespace
}  // namespace vc

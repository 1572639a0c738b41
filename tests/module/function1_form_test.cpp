// The vCard window through the headless window system: the three ways to
// import, the target test, the file dialog's folder, drops, keys and the
// settings written on every close.
#include "module/forms/function1_form.h"

#include <gtest/gtest.h>

#include "core/ui/markup/markup_parser.h"
#include "tests/module/function1_fixture.h"

namespace vc {
namespace {

using ui::UserAction;

// One card carries a mobile and a fax number, so the two targets can be tested against each other.
// The other card has a name only.
const char kHans[] = "BEGIN:VCARD\r\nN:Müller;Hans\r\nTEL;CELL:0170 1\r\nTEL;FAX:030 9\r\nEND:VCARD\r\n";
const char kGrete[] = "BEGIN:VCARD\r\nN:Schmidt;Grete\r\nEND:VCARD\r\n";

class Function1Test : public test::Function1Fixture {
 protected:
  void SetUp() override {
    host_.Write("hans.vcf", kHans);
    host_.Write("grete.vcf", kGrete);
  }
  std::vector<std::string> Messages() const { return Log("message: "); }
};

// This message is shown whenever a target is unset or lies outside the twenty lines.
const std::string kSetTargetsFirst = "Legen Sie zunächst die Zielfelder fest.";

// With no targets chosen, the button, the drop and F3 each give the message once, and no file
// dialog opens.
TEST_F(Function1Test, first_run_asks_for_the_targets_before_any_import) {
  Run({UserAction::ClickOn("fca"), UserAction::Press(ui::VK_RETURN_),
       UserAction::DropFiles({host_.Path("hans.vcf")}), UserAction::Press(ui::VK_ESCAPE_),
       UserAction::Press(ui::VK_F3_), UserAction::ClickOn("FB_BREAK2")});
  EXPECT_EQ(Messages(), std::vector<std::string>(3, kSetTargetsFirst));
  EXPECT_TRUE(windows_.LogLines("dialog: ").empty());  // no file dialog without targets
  EXPECT_FALSE(Committed());
  // The window waited on "Einstellen"; closing it wrote the four unchosen targets.
  EXPECT_EQ(windows_.LogLines("idle-close: "), std::vector<std::string>{"FFunction1"});
  // The default of 99 shows that a value was written: the close stored -1 for each unchosen
  // target.
  EXPECT_EQ(ReadUserSettingInt(kTelTargetKey, 99), -1);
  EXPECT_EQ(ReadUserSettingInt(kCellTargetKey, 99), -1);
}

TEST_F(Function1Test, the_button_imports_the_chosen_card_and_remembers_its_folder) {
  Run({UserAction::SelectItem("dctel", 0), UserAction::SelectItem("dccell", 1),
       UserAction::SelectItem("dcfax", 1), UserAction::SelectItem("dcemail", 19),
       UserAction::ClickOn("fca"), UserAction::ChooseFile(host_.Path("hans.vcf"))});
  ASSERT_TRUE(Committed());
  std::vector<std::string> lines = Helper();
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[11], "Müller");
  EXPECT_EQ(lines[14], "0170 1");  // fax and mobile share "Links 2": mobile is placed last
  // The first dialog starts with no folder, and afterwards the chosen file's folder is stored.
  EXPECT_EQ(windows_.LogLines("dialog: "), std::vector<std::string>{""});
  std::string folder;
  ReadUserSetting(kInitialDirKey, folder);
  EXPECT_EQ(folder, host_.Folder());
  EXPECT_TRUE(windows_.LogLines("sound: ").empty());  // only a host-named import plays it
  EXPECT_EQ(ReadUserSettingInt(kEmailTargetKey, -1), 19);
}

TEST_F(Function1Test, f3_acts_like_the_button_and_the_dialog_starts_in_the_last_folder) {
  SetTargets(0, 1, 2, 3);
  // A stored folder becomes the dialog's start folder. Cancelling the dialog and then dropping a
  // file leaves it as it was.
  WriteUserSetting(kInitialDirKey, "C:\\Karten\\");
  Run({UserAction::Press(ui::VK_F3_), UserAction::CancelDialog(),
       UserAction::DropFiles({host_.Path("grete.vcf")})});
  EXPECT_EQ(windows_.LogLines("dialog: "), std::vector<std::string>{"C:\\Karten\\"});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[11], "Schmidt");
  std::string folder;
  ReadUserSetting(kInitialDirKey, folder);
  EXPECT_EQ(folder, "C:\\Karten\\");  // only the dialog changes it
}

TEST_F(Function1Test, a_drop_ignores_text_without_a_card_and_offers_every_dropped_file) {
  SetTargets(0, 1, 2, 3);
  // The text without a card is ignored silently. The two dropped files are offered together, and
  // item 0 is the first file dropped.
  Run({UserAction::DropText(), UserAction::DropFiles({host_.Path("grete.vcf"), host_.Path("hans.vcf")}),
       UserAction::SelectItem("ListCards", 0), UserAction::ClickOn("fcaChoose")});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[11], "Schmidt");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Function1Test, escape_and_the_left_button_close_without_commit) {
  SetTargets(0, 1, 2, 3);
  // Both ways close the window, commit nothing and leave no window for the idle close.
  for (const UserAction& close : {UserAction::Press(ui::VK_ESCAPE_), UserAction::ClickOn("fca_abort")}) {
    Run({close});
    EXPECT_FALSE(Committed());
  }
  EXPECT_TRUE(windows_.LogLines("idle-close: ").empty());
}

// A missing file picked in the dialog gives one plain message naming the file, and the window
// stays open.
TEST_F(Function1Test, an_unreadable_card_from_the_dialog_is_reported_and_the_window_stays) {
  SetTargets(0, 1, 2, 3);
  Run({UserAction::ClickOn("fca"), UserAction::ChooseFile(host_.Path("missing.vcf"))});
  ASSERT_EQ(windows_.LogLines("plain: ").size(), 1u);
  EXPECT_NE(windows_.LogLines("plain: ")[0].find("missing.vcf"), std::string::npos);
  EXPECT_EQ(windows_.LogLines("idle-close: "), std::vector<std::string>{"FFunction1"});
  EXPECT_FALSE(Committed());
}

TEST_F(Function1Test, an_unreadable_dropped_card_is_shown_in_the_box_and_the_window_stays) {
  SetTargets(0, 1, 2, 3);
  Run({UserAction::DropFiles({host_.Path("missing.vcf")})});
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("<B>Möglicher Fehler:</B><BR>", 0), 0u);
  EXPECT_FALSE(Committed());
}

// An empty file gives the same unreadable message as a missing file.
TEST_F(Function1Test, an_empty_card_file_is_shown_as_unreadable_and_commits_nothing) {
  SetTargets(0, 1, 2, 3);
  host_.Write("leer.vcf", "");
  Run({UserAction::DropFiles({host_.Path("leer.vcf")})});
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "<B>Möglicher Fehler:</B><BR>Die Vcard-Datei \"" + host_.Path("leer.vcf") +
                               "\" kann nicht gelesen werden.");
  EXPECT_FALSE(Committed());
}

// Markup in a file name is shown as plain text. The parsed message has no links, and its third
// piece matches the plain error text.
TEST_F(Function1Test, an_errors_text_shows_the_file_name_as_it_stands) {
  SetTargets(0, 1, 2, 3);
  const std::string name = "Preise <B>neu</B> & <A HREF=\"x://y\">alt</A>.vcf";
  Run({UserAction::DropFiles({host_.Path(name)})});
  ASSERT_EQ(Messages().size(), 1u);
  const MarkupDocument shown = ParseMarkup(Messages()[0]);
  EXPECT_TRUE(shown.links.empty());
  ASSERT_EQ(shown.pieces.size(), 3u);  // the bold header, its break, the error
  EXPECT_FALSE(shown.pieces[2].bold);
  EXPECT_EQ(shown.pieces[2].text,
            "Die Vcard-Datei \"" + host_.Path(name) + "\" kann nicht gelesen werden.");
}

TEST_F(Function1Test, a_target_outside_the_twenty_lines_counts_as_not_chosen) {
  SetTargets(0, 1, 25, 3);
  Run({UserAction::DropFiles({host_.Path("hans.vcf")})});
  EXPECT_EQ(Messages(), std::vector<std::string>{kSetTargetsFirst});
  EXPECT_FALSE(Committed());
}

// A Helper record of a single line gives no message, and the window stays open until the idle
// close.
TEST_F(Function1Test, a_one_line_helper_is_dropped_silently_and_the_window_waits) {
  SetTargets(0, 1, 2, 3);
  ExchangeTable table;
  table.Append();
  table.SetIdent(std::string("Helper"));
  table.SetValueA(std::string("2\r\n"));
  map_.Write(table);
  Run({});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(windows_.LogLines("idle-close: "), std::vector<std::string>{"FFunction1"});
}

// The window registers as a drop target once and revokes it once on closing.
TEST_F(Function1Test, the_window_is_a_drop_target_while_it_lives) {
  SetTargets(0, 1, 2, 3);
  Run({UserAction::Press(ui::VK_ESCAPE_)});
  EXPECT_EQ(windows_.LogLines("drop-target: "), std::vector<std::string>{"FFunction1"});
  EXPECT_EQ(windows_.LogLines("drop-revoked: "), std::vector<std::string>{"FFunction1"});
}

}  // namespace
}  // namespace vc

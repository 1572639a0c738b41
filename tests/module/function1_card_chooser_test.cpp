// Files of several cards through the headless window system: the user picks
// the contact in the chooser (a drop, the button, F3); the host's own import
// takes the first card without asking; the chooser's search, keys, and its
// colour scheme.
#include <gtest/gtest.h>

#include "module/forms/card_chooser_form.h"
#include "tests/module/function1_fixture.h"

namespace vc {
namespace {

using ui::UserAction;

// There are three cards in file order. The first two carry N and an address; the third has only FN
// and ORG. List indices 0, 1 and 2 in the tests refer to this order.
const char kThreeCards[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Hans\r\nADR:;;Hauptstr. 1;Berlin;;10115\r\n"
    "TEL:030 1\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Grete\r\nADR:;;Domstr. 5;Köln;;50667\r\n"
    "TEL:0221 2\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bäckerei Schmidt\r\nORG:Bäckerei Schmidt GmbH\r\n"
    "ADR:;;Ring 3;Bonn;;53111\r\nEND:VCARD\r\n";
// A file holding one card goes in at once, with no chooser.
const char kOneCard[] = "BEGIN:VCARD\r\nN:Solo;Sina\r\nTEL:040 9\r\nEND:VCARD\r\n";

class Function1CardChooserTest : public test::Function1Fixture {
 protected:
  // SetUp chooses all four targets so that the chooser is reached. One test overrides a single
  // target afterwards.
  void SetUp() override {
    host_.Write("Kontakte.vcf", kThreeCards);
    host_.Write("solo.vcf", kOneCard);
    SetTargets(0, 1, 2, 3);
  }
  // A call in which nothing goes wrong on the way.
  void Run(const std::vector<UserAction>& script) {
    Function1Fixture::Run(script);
    EXPECT_TRUE(Log("error: ").empty());
  }
  // The windows that were still open when nobody was left to act.
  std::vector<std::string> LeftOpen() const { return Log("idle-close: "); }
};

TEST_F(Function1CardChooserTest, a_dropped_file_of_three_cards_imports_the_one_chosen) {
  Run({UserAction::DropFiles({host_.Path("Kontakte.vcf")}), UserAction::SelectItem("ListCards", 1),
       UserAction::ClickOn("fcaChoose")});
  ASSERT_TRUE(Committed());
  const std::vector<std::string> lines = Helper();
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[10], "Grete");
  EXPECT_EQ(lines[11], "Müller");
  EXPECT_EQ(lines[7], "Köln");
  EXPECT_EQ(lines[13], "0221 2");
  EXPECT_TRUE(LeftOpen().empty());
}

// F3 opens the file dialog and the three-card file is chosen. The chooser is then cancelled by the
// button or by Escape.
TEST_F(Function1CardChooserTest, cancelling_the_chooser_commits_nothing_and_the_window_waits) {
  for (const UserAction& cancel : {UserAction::ClickOn("fcaCancel"), UserAction::Press(ui::VK_ESCAPE_)}) {
    Run({UserAction::Press(ui::VK_F3_), UserAction::ChooseFile(host_.Path("Kontakte.vcf")), cancel});
    EXPECT_FALSE(Committed());
    EXPECT_EQ(LeftOpen().back(), "FFunction1");  // back at the window, nothing imported
  }
  // The window still takes a card after a cancelled choice.
  Run({UserAction::DropFiles({host_.Path("Kontakte.vcf")}), UserAction::Press(ui::VK_ESCAPE_),
       UserAction::DropFiles({host_.Path("solo.vcf")})});
  // After the cancelled chooser, the one-card file is imported without asking.
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[11], "Solo");
}

// The search narrows the list to the card whose locality has the umlaut, and Enter takes the card
// left chosen.
TEST_F(Function1CardChooserTest, typing_koln_finds_koeln_and_enter_imports_it) {
  Run({UserAction::DropFiles({host_.Path("Kontakte.vcf")}), UserAction::TypeText("EditSearch", "koln"),
       UserAction::Press(ui::VK_RETURN_)});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[10], "Grete");
}

TEST_F(Function1CardChooserTest, a_double_click_after_the_button_imports_that_card) {
  Run({UserAction::ClickOn("fca"), UserAction::ChooseFile(host_.Path("Kontakte.vcf")),
       UserAction::DoubleClickItem("ListCards", 2)});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[11], "Bäckerei Schmidt");
  EXPECT_EQ(Helper()[12], "Bäckerei Schmidt GmbH");
}

TEST_F(Function1CardChooserTest, a_file_of_one_card_imports_at_once) {
  Run({UserAction::DropFiles({host_.Path("solo.vcf")})});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[11], "Solo");
  EXPECT_TRUE(LeftOpen().empty());
}

TEST_F(Function1CardChooserTest, the_hosts_own_import_takes_the_first_card_without_a_chooser) {
  std::vector<std::string> lines(46);
  lines[1] = "1";
  lines[45] = host_.Path("Kontakte.vcf");
  WriteHelper(lines);
  Run({});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[10], "Hans");
  EXPECT_EQ(Helper()[7], "Berlin");
  EXPECT_EQ(windows_.LogLines("sound: ").size(), 1u);
  EXPECT_TRUE(LeftOpen().empty());
}

// Only the fax target is reset to -1 here; the other three stay as SetUp chose them.
TEST_F(Function1CardChooserTest, without_targets_a_dropped_address_book_asks_for_them_first) {
  WriteUserSettingInt(kFaxTargetKey, -1);
  Run({UserAction::DropFiles({host_.Path("Kontakte.vcf")})});
  EXPECT_EQ(windows_.LogLines("message: "),
            std::vector<std::string>{"Legen Sie zunächst die Zielfelder fest."});
  EXPECT_EQ(LeftOpen(), std::vector<std::string>{"FFunction1"});
  EXPECT_FALSE(Committed());
}

// The chooser on its own.
class CardChooserTest : public ::testing::Test {
 protected:
  // The third summary is all empty, to show the placeholder for a card without a name.
  ui::Owned<TFCardChooser> Chooser() {
    return ui::Form::Create<TFCardChooser>(
        nullptr, std::vector<CardSummary>{{"Müller, Hans", "Hauptstr. 1, 10115 Berlin", "", "Berlin"},
                                          {"Müller, Grete", "Domstr. 5, 50667 Köln", "", "Köln"},
                                          {"", "", "", ""},
                                          {"Schmidt", "Bäckerei Schmidt GmbH", "Bäckerei Schmidt GmbH", ""}});
  }
  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
};

// Each list item is the first summary field, a tab and the second field. The empty card shows
// "(ohne Namen)" and nothing after the tab.
TEST_F(CardChooserTest, lists_the_cards_in_file_order_and_narrows_them_as_the_user_types) {
  auto chooser = Chooser();
  EXPECT_EQ(chooser->ListCards->Items(),
            (std::vector<std::string>{"Müller, Hans\tHauptstr. 1, 10115 Berlin",
                                      "Müller, Grete\tDomstr. 5, 50667 Köln", "(ohne Namen)\t",
                                      "Schmidt\tBäckerei Schmidt GmbH"}));
  // On opening, the first card is chosen and the search box has the focus.
  EXPECT_EQ(chooser->ChosenCard(), 0);
  EXPECT_EQ(chooser->HTMLabelCount->HTMLText(), "4 Kontakte");
  EXPECT_EQ(chooser->ActiveControl(), chooser->EditSearch);

  chooser->ListCards->UserSelect(1);
  chooser->EditSearch->UserType("mueller");  // Grete is still found: she stays chosen
  // The spelling "mueller" matches both entries written with the umlaut.
  EXPECT_EQ(chooser->ListCards->Items().size(), 2u);
  EXPECT_EQ(chooser->ChosenCard(), 1);
  EXPECT_EQ(chooser->HTMLabelCount->HTMLText(), "2 von 4 Kontakten");
  chooser->EditSearch->UserType("baeckerei");
  // ChosenCard keeps the index into the full list, not into the narrowed list. The only match is
  // therefore still 3.
  EXPECT_EQ(chooser->ChosenCard(), 3);
  chooser->EditSearch->UserType("hamburg");
  EXPECT_EQ(chooser->ChosenCard(), -1);
  // With no match, nothing is chosen and the choose button is disabled.
  EXPECT_FALSE(chooser->fcaChoose->Enabled());
}

TEST_F(CardChooserTest, keys_move_the_choice_take_it_or_cancel) {
  auto chooser = Chooser();
  // Down moves from 0 to 1, 2 and 3. The fourth Down stays on 3, the last card, and Up goes back
  // to 2.
  for (int key : {ui::VK_DOWN_, ui::VK_DOWN_, ui::VK_DOWN_, ui::VK_DOWN_, ui::VK_UP_})
    EXPECT_TRUE(chooser->DispatchKey(key, {})) << key;  // used up, the edit box never sees it
  EXPECT_EQ(chooser->ChosenCard(), 2);
  chooser->EditSearch->UserType("nobody");
  // Enter with no card chosen leaves the modal result at mrNone. Escape then sets mrCancel.
  chooser->DispatchKey(ui::VK_RETURN_, {});
  EXPECT_EQ(chooser->GetModalResult(), ui::mrNone);  // nothing to take
  chooser->DispatchKey(ui::VK_ESCAPE_, {});
  EXPECT_EQ(chooser->GetModalResult(), ui::mrCancel);

  // ChooseCard runs the chooser modally on the queued actions. It returns the chosen index, or -1
  // when the chooser is cancelled.
  windows_.Queue(UserAction::TypeText("EditSearch", "schmidt"));
  windows_.Queue(UserAction::Press(ui::VK_RETURN_));
  EXPECT_EQ(ChooseCard({{"Müller", "", "", ""}, {"Schmidt", "", "", ""}}), 1);
  windows_.Queue(UserAction::ClickOn("fcaCancel"));
  EXPECT_EQ(ChooseCard({{"Müller", "", "", ""}, {"Schmidt", "", "", ""}}), -1);
}

// The class keys colour the list and both buttons. The instance key for the choose button
// overrides the class key. The form's instance key sets the window colour.
TEST_F(CardChooserTest, takes_the_colour_scheme_like_every_form) {
  host_.Write("host.exe.SKM",
              "TListBox_Color=$00C0FFC0\r\nFCardChooser.fcaChoose|Color=clYellow\r\n"
              "TFlatButton_Color=$00E0E0E0\r\nFCardChooser|Color=clWhite\r\n");
  auto chooser = Chooser();
  EXPECT_EQ(chooser->ListCards->GetColor(), 0xC0FFC0);
  EXPECT_EQ(chooser->fcaChoose->GetColor(), 0x00FFFF);
  EXPECT_EQ(chooser->fcaCancel->GetColor(), 0xE0E0E0);
  EXPECT_EQ(chooser->GetColor(), 0xFFFFFF);
  EXPECT_EQ(chooser->HelpContext(), 1);
}

}  // namespace
}  // namespace vc

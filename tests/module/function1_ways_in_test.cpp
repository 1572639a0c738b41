// Every way a card reaches the window, through the headless window system as
// the Windows data objects offer it: a file list, a mail program's virtual
// files, card text, the clipboard, the dialog, file names in any script,
// several files; and data without a card, which shows no effect and does
// nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/module/function1_fixture.h"

namespace vc {
namespace {

using ui::UserAction;

const char kCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Petrow;Iwan\r\nORG:Wolga GmbH\r\n"
    "ADR;TYPE=work:;;Lindenweg 4;Görlitz;;02826\r\nTEL;TYPE=cell:0171 5\r\n"
    "EMAIL:iwan@example.com\r\nEND:VCARD\r\n";
const char kTwoCards[] =
    "BEGIN:VCARD\r\nN:Müller;Hans\r\nADR:;;Hauptstr. 1;Berlin;;10115\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nN:Schulz;Eva\r\nEND:VCARD\r\n";
const char kHansElsewhere[] = "BEGIN:VCARD\r\nN:Müller;Hans\r\nADR:;;Ring 2;Bonn;;53111\r\nEND:VCARD\r\n";

class Function1WaysInTest : public test::Function1Fixture {
 protected:
  void SetUp() override {
    host_.Write("iwan.vcf", kCard);
    host_.Write("anhang.txt", kCard);  // a card by its content, not its name
    host_.Write("notiz.txt", "Bitte zurückrufen.\r\n");
    host_.Write("kontakte.vcf", kTwoCards);
    host_.Write("bonn.vcf", kHansElsewhere);
    SetTargets(0, 1, 2, 3);
    start_ = map_.Bytes();
  }
  // Every call starts from the host's map as first written, and nothing
  // goes wrong on the way.
  void Run(const std::vector<UserAction>& script) {
    map_.Write(start_);
    Function1Fixture::Run(script);
    EXPECT_TRUE(Log("error: ").empty());
  }

  std::string start_;
};

TEST_F(Function1WaysInTest, every_way_in_imports_the_address_lines_of_the_file) {
  Run({UserAction::DropFiles({host_.Path("iwan.vcf")})});
  ASSERT_TRUE(Committed());
  const std::vector<std::string> fromFile = Helper();
  ASSERT_EQ(fromFile.size(), 44u);
  EXPECT_EQ(fromFile[11], "Petrow");
  EXPECT_EQ(fromFile[7], "Görlitz");
  EXPECT_EQ(fromFile[14], "0171 5");

  const struct {
    const char* way;
    std::vector<UserAction> script;
  } ways[] = {
      {"virtual file", {UserAction::DropVirtualFiles({host_.Path("iwan.vcf")})}},
      {"virtual file with a card inside", {UserAction::DropVirtualFiles({host_.Path("anhang.txt")})}},
      {"card text", {UserAction::DropCardText(host_.Path("iwan.vcf"))}},
      {"pasted file", {UserAction::PasteFiles({host_.Path("iwan.vcf")})}},
      {"pasted text", {UserAction::PasteText(host_.Path("iwan.vcf"))}},
      {"dialog", {UserAction::Press(ui::VK_F3_), UserAction::ChooseFile(host_.Path("iwan.vcf"))}},
  };
  for (const auto& way : ways) {
    Run(way.script);
    EXPECT_TRUE(Committed()) << way.way;
    EXPECT_EQ(Helper(), fromFile) << way.way;
  }
  // Shift+Insert pastes as Ctrl+V does.
  UserAction shiftInsert = UserAction::PasteText(host_.Path("iwan.vcf"));
  shiftInsert.key = 0x2D;
  shiftInsert.shift = ui::ShiftState{true, false, false};
  Run({shiftInsert});
  EXPECT_EQ(Helper(), fromFile);
  EXPECT_EQ(Log("drag-effect: "), std::vector<std::string>(4, "copy"));
  EXPECT_TRUE(Log("message: ").empty());
}

TEST_F(Function1WaysInTest, a_file_named_in_another_script_imports_from_a_drop_and_the_dialog) {
#ifdef _WIN32
  // The host fixture writes its files by their 8-bit names; on Windows the
  // Windows tests drop and choose files named in other scripts for real.
  GTEST_SKIP() << "the fixture's file names are 8-bit on Windows";
#endif
  for (const char* name : {u8"Иван Петров.vcf", u8"王小明.vcf"}) {
    const std::string path = host_.Write(name, kCard);
    for (const std::vector<UserAction>& script :
         {std::vector<UserAction>{UserAction::DropFiles({path})},
          std::vector<UserAction>{UserAction::ClickOn("fca"), UserAction::ChooseFile(path)}}) {
      Run(script);
      ASSERT_TRUE(Committed()) << name;
      EXPECT_EQ(Helper()[11], "Petrow") << name;
    }
  }
  EXPECT_TRUE(Log("message: ").empty());
}

TEST_F(Function1WaysInTest, several_files_give_one_chooser_of_all_their_cards_in_order) {
  // notiz.txt holds no card and is passed over; Hans is in two files, so
  // each of his entries names its file.
  Run({UserAction::DropFiles({host_.Path("kontakte.vcf"), host_.Path("notiz.txt"),
                              host_.Path("bonn.vcf"), host_.Path("iwan.vcf")}),
       UserAction::SelectItem("ListCards", 3), UserAction::ClickOn("fcaChoose")});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[11], "Petrow");
  // The wait cursor while the cards are listed, the default one after.
  const std::vector<int>& cursors = windows_.CursorHistory();
  EXPECT_NE(std::find(cursors.begin(), cursors.end(), ui::crHourGlass), cursors.end());
  EXPECT_EQ(cursors.back(), ui::crDefault);
  Run({UserAction::DropVirtualFiles({host_.Path("kontakte.vcf"), host_.Path("bonn.vcf")}),
       UserAction::TypeText("EditSearch", "bonn"), UserAction::Press(ui::VK_RETURN_)});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[7], "Bonn");

  // One card in all of them imports at once.
  Run({UserAction::DropFiles({host_.Path("notiz.txt"), host_.Path("iwan.vcf")})});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[11], "Petrow");
  EXPECT_TRUE(Log("idle-close: ").empty());
}

TEST_F(Function1WaysInTest, data_without_a_card_shows_no_effect_and_a_drop_does_nothing) {
  for (const UserAction& drop :
       {UserAction::DropText(), UserAction::DropVirtualFiles({host_.Path("notiz.txt")}),
        UserAction::DropCardText(host_.Path("notiz.txt")), UserAction::PasteText(host_.Path("notiz.txt"))}) {
    Run({drop});
    EXPECT_FALSE(Committed());
  }
  EXPECT_EQ(Log("drag-effect: "), std::vector<std::string>(3, "none"));
  // Only the paste of text says that it found nothing.
  EXPECT_EQ(Log("message: "), std::vector<std::string>{"Im Text wurde keine Adresse gefunden."});
  EXPECT_EQ(Log("idle-close: "), std::vector<std::string>(4, "FFunction1"));
}

TEST_F(Function1WaysInTest, a_card_that_cannot_be_read_gets_the_readers_message_and_changes_nothing) {
  // Escape closes each message; the window is still there for the next try.
  Run({UserAction::DropVirtualFiles({host_.Path("fehlt.vcf")}), UserAction::Press(ui::VK_ESCAPE_),
       UserAction::DropFiles({host_.Path("fehlt.vcf")}), UserAction::Press(ui::VK_ESCAPE_)});
  EXPECT_FALSE(Committed());
  const std::vector<std::string> messages = Log("message: ");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("Die Vcard-Datei \"fehlt.vcf\" kann nicht gelesen werden."),
            std::string::npos);
  EXPECT_NE(messages[1].find("fehlt.vcf\" kann nicht gelesen werden."), std::string::npos);
  EXPECT_EQ(Log("idle-close: "), std::vector<std::string>{"FFunction1"});  // it waited
}

}  // namespace
}  // namespace vc

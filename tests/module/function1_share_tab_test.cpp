// The tab "Weitergeben" through the headless window system: shown only for
// a record with an address, its code, the save dialog, Ctrl+C and a drag,
// each giving the card the record makes, and none of them changing the map.
#include "module/forms/function1_share_tab.h"

#include <gtest/gtest.h>

#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_writer.h"
#include "module/forms/qr_view_form.h"
#include "tests/module/function1_fixture.h"

namespace vc {
namespace {

using ui::UserAction;

class ShareTabTest : public test::Function1Fixture {
 protected:
  // A record as the host hands it: Helper lines 0 to 44, line 1 "1".
  static std::vector<std::string> Record() {
    std::vector<std::string> lines(45);
    lines[1] = "1";
    lines[10] = "Jörg";
    lines[11] = "Weiß";
    lines[12] = "Müller & Söhne";
    lines[5] = "Königsallee 1";
    lines[6] = "40212";
    lines[7] = "Düsseldorf";
    lines[13] = "0211 123 * 0211 124";
    return lines;
  }
  void SetUp() override {
    SetTargets(0, 1, 2, 3);
    WriteHelper(Record());
  }
  std::string Card() const { return WriteVCard(Record(), ContactTargets{0, 1, 2, 3}); }
  static UserAction LastPage() {
    return UserAction::Press(ui::VK_TAB_, ui::ShiftState{true, true, false});
  }
};

TEST_F(ShareTabTest, save_writes_the_card_where_the_user_chose_and_changes_no_map) {
  const std::string target = host_.Path("ausgabe.vcf");
  Run({LastPage(), UserAction::ClickOn("fcaSave"), UserAction::ChooseFile(target),
       UserAction::Press(ui::VK_ESCAPE_)});
  // Proposed under the person's name; nothing but the chosen file written.
  EXPECT_EQ(Log("save-dialog: "), std::vector<std::string>{"|Jörg Weiß.vcf"});
  std::string written;
  ASSERT_TRUE(CurrentPlatform().ReadFile(target, written));
  EXPECT_EQ(written, Card());
  EXPECT_FALSE(Committed());
  EXPECT_TRUE(Log("error: ").empty());
  // The next save starts in that folder; a cancelled one writes nothing.
  Run({LastPage(), UserAction::ClickOn("fcaSave"),
       UserAction::CancelDialog(), UserAction::Press(ui::VK_ESCAPE_)});
  EXPECT_EQ(Log("save-dialog: ").back(), host_.Folder() + "|Jörg Weiß.vcf");
  EXPECT_FALSE(Committed());
}

TEST_F(ShareTabTest, ctrl_c_and_a_drag_give_the_card_as_a_named_virtual_file_and_as_text) {
  // The drag starts from the picture while the window runs.
  windows_.OnLog = [this](const std::string& line) {
    if (line.rfind("clipboard: ", 0) != 0) return;
    auto* form = dynamic_cast<TFFunction1*>(windows_.ModalStack().back());
    ASSERT_TRUE(form && form->Share);
    EXPECT_TRUE(form->Share->DragOut());
  };
  // Ctrl+C elsewhere than on the tab copies nothing.
  Run({UserAction::Press('C', ui::ShiftState{false, true, false}), LastPage(),
       UserAction::Press('C', ui::ShiftState{false, true, false}), UserAction::Press(ui::VK_ESCAPE_)});
  ASSERT_EQ(windows_.Given().size(), 2u);
  for (const ui::FileOffer& offer : windows_.Given()) {
    EXPECT_EQ(offer.fileName, u"J\u00F6rg Wei\u00DF.vcf");
    EXPECT_EQ(offer.contents, Card());
    EXPECT_EQ(offer.mimeType, "text/vcard");
    EXPECT_EQ(Utf16ToUtf8(offer.text), Card());
  }
  EXPECT_EQ(Log("drag: ").size(), 1u);
  EXPECT_FALSE(Committed());
  EXPECT_FALSE(CurrentPlatform().FileExists(host_.Path("Jörg Weiß.vcf")));
}

TEST_F(ShareTabTest, a_record_without_an_address_shows_no_tab) {
  std::vector<std::string> lines(45);
  lines[1] = "1";
  lines[3] = "not a line the card carries";
  lines[33] = "nor this";
  WriteHelper(lines);
  Run({LastPage(), UserAction::ClickOn("fcaSave"),
       UserAction::Press('C', ui::ShiftState{false, true, false}), UserAction::Press(ui::VK_ESCAPE_)});
  EXPECT_EQ(Log("error: "), std::vector<std::string>{"no control fcaSave"});
  EXPECT_TRUE(windows_.Given().empty());
  EXPECT_FALSE(Committed());
}

TEST_F(ShareTabTest, the_picture_opens_the_code_larger_by_click_or_enter) {
  Run({LastPage(), UserAction::ClickOn("QrCode1"), UserAction::Press(ui::VK_ESCAPE_),
       UserAction::Press(ui::VK_RETURN_), UserAction::Press(ui::VK_RETURN_),
       UserAction::Press(ui::VK_ESCAPE_)});
  EXPECT_TRUE(Log("error: ").empty());
  EXPECT_EQ(Log("front: "), (std::vector<std::string>{"FFunction1", "FQrView", "FQrView"}));
  EXPECT_FALSE(Committed());
  // At 6 pixels a module on a common screen, at least 3 on a small one.
  EXPECT_EQ(QrViewModulePixels(53, 738), 6);
  EXPECT_EQ(QrViewModulePixels(177, 738), 3);
  EXPECT_EQ(QrViewModulePixels(177, 300), 3);
}

}  // namespace
}  // namespace vc

// Text that holds no card but an address, through the headless window
// system: pasted or dropped, it opens "Adresse aus Text"; the user edits a
// field and takes the address, or cancels; the targets must be chosen
// first; text without an address says so on a paste and shows no effect
// on a drag; a text longer than the recogniser reads says that too. The
// window's own parts (the shown text and its marks, the edited fields,
// the keys) are tested on the form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ui/headless_window_system.h"
#include "core/vcard/vcard_address_record.h"
#include "module/forms/text_address_form.h"
#include "tests/module/function1_fixture.h"

namespace vc {
namespace {

using ui::UserAction;

// A mail body whose closing lines carry the address that the recogniser is expected to find. The
// tests read fixed Helper lines from it, and SetUp also uses it as the start of the overlong text.
const char kSignature[] =
    "Hallo Frau Berg,\r\nanbei das Angebot.\r\n\r\nMit freundlichen Grüßen\r\n"
    "Muster Bau GmbH\r\n10115 Berlin\r\nTel: 030 1234567\r\ninfo@muster-bau.de\r\n";

// Each test starts from the same map. SetUp records it, and Run writes it back before every call,
// so the calls inside one test each start alike and Committed() judges only the call just made.
class Function1AddressTextTest : public test::Function1Fixture {
 protected:
  void SetUp() override {
    host_.Write("signatur.txt", kSignature);
    // A text with no address in it, for the paste and drop cases that must find nothing.
    host_.Write("notiz.txt", "Bitte zurückrufen.\r\n");
    // A text file in Windows-1252.
    host_.Write("ansi.txt", "Gr\xFC\xDF" "e\r\n50667 K\xF6ln\r\n");
    // The long text starts with the signature and grows by one quoted line until it is strictly
    // longer than kMaxAddressTextBytes. The address therefore lies in the part that is read, and
    // the rest lies beyond it.
    std::string longText = kSignature;
    while (longText.size() <= kMaxAddressTextBytes) longText += "Zitat einer früheren Nachricht.\r\n";
    host_.Write("lang.txt", longText);
    // All four targets are chosen and lie inside the twenty lines. Only the targets test overrides
    // this to reach the "targets first" message.
    SetTargets(0, 1, 2, 3);
    // This is the map as the fixture's constructor wrote it, with the short Helper record. Run
    // restores it before each call.
    start_ = map_.Bytes();
  }
  // Writing start_ back first undoes an earlier call's commit, so a loop over ways checks each way
  // on its own. Every call must also log no error line.
  void Run(const std::vector<UserAction>& script) {
    map_.Write(start_);
    Function1Fixture::Run(script);
    EXPECT_TRUE(Log("error: ").empty());
  }
  // These are the windows that were still open when the script ran out and the window system
  // closed them as idle. An empty list means the run ended by itself.
  std::vector<std::string> LeftOpen() const { return Log("idle-close: "); }

  std::string start_;
};

// Each way of bringing the text pairs with one way of taking the address, and both pairs must give
// the same Helper record.
TEST_F(Function1AddressTextTest, pasted_or_dropped_text_opens_the_window_and_ubernehmen_takes_the_address) {
  const struct {
    const char* way;
    UserAction bring;
    UserAction take;
  } ways[] = {
      {"paste, click", UserAction::PasteText(host_.Path("signatur.txt")), UserAction::ClickOn("fcaTake")},
      {"drop, Enter", UserAction::DropCardText(host_.Path("signatur.txt")), UserAction::Press(ui::VK_RETURN_)},
  };
  // Run restores the starting map each time, so the second way is not judged against the first
  // way's commit.
  for (const auto& way : ways) {
    Run({way.bring, way.take});
    ASSERT_TRUE(Committed()) << way.way;
    const std::vector<std::string> lines = Helper();
    // The committed record has 44 lines, grown from the two the fixture wrote, and its first line
    // is still "2".
    ASSERT_EQ(lines.size(), 44u) << way.way;
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[12], "Muster Bau GmbH") << way.way;
    EXPECT_EQ(lines[6], "10115");
    EXPECT_EQ(lines[7], "Berlin");
    EXPECT_EQ(lines[13], "030 1234567");  // telephone on target 0
    EXPECT_EQ(lines[16], "info@muster-bau.de");  // e-mail on target 3
    EXPECT_TRUE(LeftOpen().empty()) << way.way << ": committed and closed";
  }
  // Only the drop reports a drag effect, and it is "copy". The paste adds no line here.
  EXPECT_EQ(Log("drag-effect: "), std::vector<std::string>{"copy"});
  EXPECT_TRUE(Log("message: ").empty());
}

// Values typed into the window's boxes replace the recognised ones. Boxes left alone keep what was
// recognised.
TEST_F(Function1AddressTextTest, a_field_edited_in_the_window_is_what_is_taken) {
  Run({UserAction::PasteText(host_.Path("signatur.txt")), UserAction::TypeText("EditFamily", "Berg"),
       UserAction::TypeText("EditPrefix", "Frau"), UserAction::TypeText("EditLocality", "Köln"),
       UserAction::TypeText("EditOrganisation", ""), UserAction::ClickOn("fcaTake")});
  ASSERT_TRUE(Committed());
  const std::vector<std::string> lines = Helper();
  EXPECT_EQ(lines[11], "Berg");
  EXPECT_EQ(lines[2], "Frau");
  EXPECT_EQ(lines[7], "K\xF6ln");  // Windows-1252, as every address line
  EXPECT_EQ(lines[12], "");
  // The postcode was not edited, so it keeps the value the recogniser read from the signature.
  EXPECT_EQ(lines[6], "10115");
}

// Both the cancel button and Escape close the address window without a commit. The import window
// stays open until the idle close.
TEST_F(Function1AddressTextTest, abbrechen_changes_nothing_and_the_window_vcard_waits) {
  for (const UserAction& cancel : {UserAction::ClickOn("fcaCancel"), UserAction::Press(ui::VK_ESCAPE_)}) {
    Run({UserAction::PasteText(host_.Path("signatur.txt")), UserAction::TypeText("EditFamily", "Berg"),
         cancel});
    EXPECT_FALSE(Committed());
    EXPECT_EQ(LeftOpen().back(), "FFunction1") << "back at the window, nothing imported";
  }
  // That is one idle close of the import window for each of the two cancelling runs.
  EXPECT_EQ(LeftOpen().size(), 2u);
  // The window still takes text after a cancelled one.
  Run({UserAction::PasteText(host_.Path("signatur.txt")), UserAction::Press(ui::VK_ESCAPE_),
       UserAction::DropCardText(host_.Path("signatur.txt")), UserAction::ClickOn("fcaTake")});
  EXPECT_TRUE(Committed());
}

// A mobile target of -1 counts as not chosen, so neither the paste nor the drop may open the
// address window.
TEST_F(Function1AddressTextTest, the_targets_come_first_as_for_cards) {
  SetTargets(0, -1, 2, 3);
  start_ = map_.Bytes();
  for (const UserAction& bring : {UserAction::PasteText(host_.Path("signatur.txt")),
                                  UserAction::DropCardText(host_.Path("signatur.txt"))}) {
    Run({bring});
    EXPECT_FALSE(Committed());
  }
  // The paste and the drop each give the message once, so the drop is not silent here.
  EXPECT_EQ(Log("message: "), std::vector<std::string>(2, "Legen Sie zunächst die Zielfelder fest."));
  EXPECT_EQ(LeftOpen(), std::vector<std::string>(2, "FFunction1")) << "no address window opened";
}

// With no address found, the paste tells the user. The drop shows the effect "none" and adds no
// message, so only one message is logged over both runs.
TEST_F(Function1AddressTextTest, text_without_an_address_is_told_on_a_paste_and_shows_no_effect_on_a_drag) {
  Run({UserAction::PasteText(host_.Path("notiz.txt"))});
  EXPECT_FALSE(Committed());
  EXPECT_EQ(Log("message: "), std::vector<std::string>{"Im Text wurde keine Adresse gefunden."});
  Run({UserAction::DropCardText(host_.Path("notiz.txt"))});
  EXPECT_FALSE(Committed());
  EXPECT_EQ(Log("drag-effect: "), std::vector<std::string>{"none"});
  EXPECT_EQ(Log("message: ").size(), 1u) << "a drop that shows no effect says nothing";
}

// The Windows-1252 file is read as such, and the locality arrives unchanged. The long file is cut
// at the read limit, but its address lies before the cut, so the e-mail on target 3 still arrives.
TEST_F(Function1AddressTextTest, windows_1252_text_and_a_text_longer_than_is_read_both_come_in) {
  Run({UserAction::DropCardText(host_.Path("ansi.txt")), UserAction::ClickOn("fcaTake")});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[7], "K\xF6ln");
  Run({UserAction::PasteText(host_.Path("lang.txt")), UserAction::ClickOn("fcaTake")});
  ASSERT_TRUE(Committed());
  EXPECT_EQ(Helper()[16], "info@muster-bau.de");
}

// The window itself, opened on its own.
class TextAddressFormTest : public ::testing::Test {
 protected:
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
};

// Spans are byte offsets into the UTF-8 input, and marks are character offsets into the shown
// text. For example, in "A\r\nB\rC\nD" byte 3 is B and byte 5 is C. Each line break becomes one
// character, so B and C are shown at 2 and 4.
TEST_F(TextAddressFormTest, the_text_is_shown_in_the_code_page_with_the_taken_pieces_marked) {
  const struct {
    const char* name;
    std::string utf8;
    std::vector<TextSpan> spans;
    std::string text;
    std::vector<ui::TextMark> marks;
  } cases[] = {
      {"line ends become one character", "A\r\nB\rC\nD", {{3, 1}, {5, 1}}, "A\nB\nC\nD",
       {{2, 1}, {4, 1}}},
      {"an umlaut is one character", "K\xC3\xB6ln 1", {{0, 5}, {6, 1}}, "K\xF6ln 1", {{0, 4}, {5, 1}}},
      {"a span ending inside a character takes it", "K\xC3\xB6ln", {{0, 2}}, "K\xF6ln", {{0, 2}}},
      {"outside the code page: transliterated", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
       {{0, 12}}, "Moskva", {{0, 6}}},
      {"a stray byte is Windows-1252", "K\xF6ln", {{0, 4}}, "K\xF6ln", {{0, 4}}},
      {"spans outside the text are cut or left out", "abc", {{1, 99}, {7, 2}}, "abc", {{1, 2}}},
  };
  // Case two traced: K is one byte and the umlaut is two, so the byte span {0,5} covers four
  // characters. The span {6,1} then starts at character 5.
  for (const auto& c : cases) {
    const ShownText shown = ShowTextWithSpans(c.utf8, c.spans);
    EXPECT_EQ(shown.text, c.text) << c.name;
    EXPECT_EQ(shown.marks, c.marks) << c.name;
  }
  // An input longer than the limit is shown cut to exactly kMaxAddressTextBytes characters.
  EXPECT_EQ(ShowTextWithSpans(std::string(kMaxAddressTextBytes + 10, 'x'), {}).text.size(),
            kMaxAddressTextBytes);
}

// The address is shown prefilled, its taken span is marked in the source text, and the truncation
// label appears only when the address says it was truncated.
TEST_F(TextAddressFormTest, prefilled_boxes_edits_and_the_truncation_notice) {
  TextAddress address;
  address.family = "Berg";
  address.locality = "K\xF6ln";
  address.taken = {{0, 4}};
  address.truncated = true;
  auto form = ui::Form::Create<TFTextAddress>(nullptr, address, "Berg");
  // There are twelve rows. The test uses row 3 for the family name, row 7 for the locality and row
  // 11 for the e-mail.
  ASSERT_EQ(form->Rows().size(), 12u);
  EXPECT_EQ(form->Rows()[3].edit->Text(), "Berg");
  EXPECT_EQ(form->Rows()[7].edit->Text(), "K\xF6ln");
  // Each row's edit box is tied to that row's own label.
  EXPECT_EQ(form->Rows()[3].edit->Label, form->Rows()[3].label);
  EXPECT_EQ(form->TextSource->Marks(), (std::vector<ui::TextMark>{{0, 4}}));
  EXPECT_TRUE(form->LabelTruncated->Visible());
  // An empty address has truncated false, so the label stays hidden.
  EXPECT_FALSE(ui::Form::Create<TFTextAddress>(nullptr, TextAddress{}, "")->LabelTruncated->Visible());

  // The carriage return and the line feed each become a space, so the two names are joined by two
  // spaces.
  form->Rows()[3].edit->UserType("Berg\r\nMüller");
  // A 2000-character entry is cut to kMaxAddressLineLength when the edited address is read back.
  form->Rows()[11].edit->UserType(std::string(2000, 'm'));
  const TextAddress edited = form->EditedAddress();
  EXPECT_EQ(edited.family, "Berg  Müller") << "one field is one line";
  EXPECT_EQ(edited.email.size(), kMaxAddressLineLength);
  // The locality was never typed into, so it keeps its Windows-1252 value.
  EXPECT_EQ(edited.locality, "K\xF6ln");
}

// Each row's shortcut must be non-zero, unused by any other row and not one of the two reserved
// letters. Pressing it must focus that row's box.
TEST_F(TextAddressFormTest, every_row_has_a_label_of_its_own_with_a_shortcut_that_reaches_its_box) {
  auto form = ui::Form::Create<TFTextAddress>(nullptr, TextAddress{}, "");
  std::string shortcuts = "TÜ";  // the text's label and Übernehmen
  for (const auto& row : form->Rows()) {
    ASSERT_NE(row.shortcut, 0) << row.label->HTMLText();
    EXPECT_EQ(shortcuts.find(row.shortcut), std::string::npos) << row.label->HTMLText();
    shortcuts += row.shortcut;
    // Lower-case shortcut letters are raised to upper case to form the key code. Any other
    // character is passed as it is.
    int key = row.shortcut >= 'a' && row.shortcut <= 'z' ? row.shortcut - 'a' + 'A' : row.shortcut;
    form->FormKeyDown(key, ui::ShiftState{false, false, true});
    EXPECT_EQ(form->ActiveControl(), row.edit) << row.label->HTMLText();
    // The label stands level with its box, left of it.
    EXPECT_LE(row.label->Left() + row.label->Width(), row.edit->Left());
    EXPECT_LT(std::abs(row.label->Top() - row.edit->Top()), row.edit->Height());
  }
  // The reserved T reaches the source text itself, not a row.
  int key = 'T';
  form->FormKeyDown(key, ui::ShiftState{false, false, true});
  EXPECT_EQ(form->ActiveControl(), form->TextSource);
}

}  // namespace
}  // namespace vc

#include "core/vcard/vcard_writer.h"

#include <gtest/gtest.h>

#include <map>

#include "core/base/strings.h"
#include "core/platform/cp1252.h"
#include "core/vcard/card_out.h"
#include "core/vcard/vcard_address_record.h"

namespace vc {
namespace {

// Telephone in line 13, mobile 14, fax 15, e-mail 16.
constexpr ContactTargets kTargets{0, 1, 2, 3};

using LineTexts = std::map<int, std::string>;

std::vector<std::string> Record(const LineTexts& filled) {
  std::vector<std::string> lines(kAddressLineCount);
  lines[1] = "1";
  for (const auto& [index, text] : filled) lines[std::size_t(index)] = text;
  return lines;
}

// The lines an import of the card fills besides line 0.
LineTexts Imported(const std::string& card, const ContactTargets& targets = kTargets) {
  const std::vector<std::string> lines = ReadVCardAddressLinesFromBytes(card, targets);
  LineTexts filled;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty()) filled[int(i)] = lines[i];
  return filled;
}

TEST(vcard_writer, writes_a_version_3_card_in_utf8_with_crlf) {
  const std::string card = WriteVCard(Record({{2, "Frau"},
                                              {5, "Königsallee 1"},
                                              {6, "40212"},
                                              {7, "Düsseldorf"},
                                              {10, "Jürgen"},
                                              {11, "Weiß"},
                                              {12, "Müller & Söhne"},
                                              {13, "0211 123"},
                                              {14, "0170 1 * 0171 2"},
                                              {15, "0211 124"},
                                              {16, "jw@example.de"}}),
                                      kTargets);
  EXPECT_EQ(card,
            "BEGIN:VCARD\r\n"
            "VERSION:3.0\r\n"
            "N:Wei\xC3\x9F;J\xC3\xBCrgen;;Frau;\r\n"
            "FN:Frau J\xC3\xBCrgen Wei\xC3\x9F\r\n"
            "ORG:M\xC3\xBCller & S\xC3\xB6hne\r\n"
            "ADR;TYPE=WORK:;;K\xC3\xB6nigsallee 1;D\xC3\xBCsseldorf;;40212;\r\n"
            "TEL;TYPE=WORK,VOICE:0211 123\r\n"
            "TEL;TYPE=CELL:0170 1\r\n"
            "TEL;TYPE=CELL:0171 2\r\n"
            "TEL;TYPE=FAX:0211 124\r\n"
            "EMAIL;TYPE=INTERNET:jw@example.de\r\n"
            "END:VCARD\r\n");
}

TEST(vcard_writer, escapes_values_and_leaves_out_what_a_card_cannot_carry) {
  const std::string card = WriteVCard(
      Record({{11, "A;B,C\\D"}, {12, " \x01Org\x7F; Abt. "}, {5, "Hof 2,\t3"}}), kTargets);
  EXPECT_NE(card.find("\r\nN:A\\;B\\,C\\\\D;;;;\r\n"), std::string::npos) << card;
  EXPECT_NE(card.find("\r\nORG:Org\\; Abt.\r\n"), std::string::npos) << card;
  EXPECT_NE(card.find("\r\nADR;TYPE=WORK:;;Hof 2\\,\t3;;;;\r\n"), std::string::npos) << card;
  // Nothing but the line ends is a control character, and every line ends
  // with CR LF.
  for (std::size_t i = 0; i < card.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(card[i]);
    if (c == '\n') {
      EXPECT_EQ(card[i - 1], '\r');
    }
    if (c == '\r') {
      EXPECT_EQ(card[i + 1], '\n');
    }
    if (c < 0x20 && c != '\r' && c != '\n' && c != '\t') ADD_FAILURE() << "control at " << i;
  }
}

TEST(vcard_writer, folds_at_75_octets_without_splitting_a_character) {
  // Runs of umlauts (two octets each) at every offset against the fold.
  for (std::size_t lead = 0; lead < 4; ++lead) {
    const std::string street = std::string(lead, 'x') + std::string(200, '\xFC');
    const std::string card = WriteVCard(Record({{5, street}, {11, "N"}}), kTargets);
    std::size_t start = 0;
    while (start < card.size()) {
      const std::size_t end = card.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      const std::string line = card.substr(start, end - start);
      EXPECT_LE(line.size(), 75u) << line;
      EXPECT_TRUE(IsValidUtf8(line)) << "lead " << lead << ": " << line;
      start = end + 2;
    }
    EXPECT_EQ(Imported(card)[5], street) << lead;
  }
}

// The lines a record gives back through its card: every line the card
// carries, imported by the module's own reader.
TEST(vcard_writer, importing_the_card_gives_back_the_lines_it_carries) {
  const struct {
    const char* what;
    LineTexts lines;
    LineTexts expected;  // where the import's own rules differ from the record
  } cases[] = {
      {"short", {{11, "Li"}}, {}},
      {"umlauts and the euro",
       {{10, "Jörg"}, {11, "Straßburger"}, {7, "Öhringen"}, {12, "€uro Äpfel"}},
       {}},
      {"several numbers",
       {{11, "X"}, {13, "030 1 * 030 2 * +49 30 3"}, {14, "0170 9"}, {16, "a@b.de * c@d.de"}},
       {}},
      {"separators in values",
       {{11, "O'Neil; Jr."}, {10, "Anna, Maria"}, {12, "A\\B;C,D"}, {5, "Weg 1; Hinterhaus"}},
       {}},
      {"all name pieces and the address",
       {{2, "Dr."}, {9, "K."}, {10, "Hans"}, {11, "Meier"}, {5, "Str. 1"}, {6, "12345"}, {7, "Ort"}},
       {}},
      {"address without a name", {{5, "Weg 3"}, {6, "99999"}}, {}},
      // FN is the organisation's name, and the import puts an FN of a card
      // without a name into the family name.
      {"no name but an organisation",
       {{12, "Beispiel GmbH"}, {13, "0800 1"}},
       {{11, "Beispiel GmbH"}, {12, "Beispiel GmbH"}, {13, "0800 1"}}},
      {"a long line",
       {{11, std::string(1024, 'L')}, {7, std::string(300, '\xE4') + " am Main"}},
       {}},
  };
  for (const auto& c : cases) {
    const std::string card = WriteVCard(Record(c.lines), kTargets);
    EXPECT_TRUE(IsValidUtf8(card)) << c.what;
    EXPECT_EQ(Imported(card), c.expected.empty() ? c.lines : c.expected) << c.what << "\n" << card;
  }
}

TEST(vcard_writer, takes_the_contact_lines_from_the_chosen_targets) {
  const ContactTargets targets{19, 5, -1, 7};  // fax not chosen
  const std::vector<std::string> record =
      Record({{11, "Z"}, {32, "030 9"}, {18, "0171 5"}, {15, "kein Fax"}, {20, "z@z.de"}});
  const std::string card = WriteVCard(record, targets);
  EXPECT_EQ(card.find("TYPE=FAX"), std::string::npos);
  EXPECT_EQ(Imported(card, targets),
            (LineTexts{{11, "Z"}, {32, "030 9"}, {18, "0171 5"}, {20, "z@z.de"}}));
}

TEST(vcard_writer, tells_a_record_with_an_address) {
  EXPECT_FALSE(RecordHoldsAddress({}, kTargets));
  EXPECT_FALSE(RecordHoldsAddress(Record({}), kTargets));
  // Lines the card does not carry, and blanks, are no address.
  EXPECT_FALSE(RecordHoldsAddress(Record({{3, "x"}, {8, "x"}, {33, "x"}, {11, "  "}}), kTargets));
  EXPECT_FALSE(RecordHoldsAddress(Record({{13, "030 1"}}), ContactTargets{}));
  for (int line : {2, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16})
    EXPECT_TRUE(RecordHoldsAddress(Record({{line, "x"}}), kTargets)) << line;
  // A short record from the host: only the lines it has.
  EXPECT_TRUE(RecordHoldsAddress({"", "1", "", "", "", "", "", "Ort"}, kTargets));
}

TEST(vcard_writer, proposes_a_file_name_from_the_person_or_the_organisation) {
  EXPECT_EQ(CardFileName(Record({{10, "Jörg"}, {11, "Weiß"}, {12, "Firma"}})), "Jörg Weiß.vcf");
  EXPECT_EQ(CardFileName(Record({{11, "Weiß"}})), "Weiß.vcf");
  EXPECT_EQ(CardFileName(Record({{12, "A/B: \"C\" GmbH."}})), "A_B_ _C_ GmbH.vcf");
  EXPECT_EQ(CardFileName(Record({{5, "Weg 1"}})), "Adresse.vcf");
  EXPECT_EQ(CardFileName(Record({{12, "..."}})), "Adresse.vcf");
  EXPECT_EQ(CardFileName(Record({{12, std::string(300, 'o')}})), std::string(100, 'o') + ".vcf");
}

TEST(vcard_writer, the_code_is_the_smallest_version_at_level_m_or_none) {
  const CardOut out = MakeCardOut(Record({{10, "J\xF6rg"}, {11, "Wei\xDF"}, {13, "030 1"}}), kTargets);
  EXPECT_EQ(out.card, WriteVCard(Record({{10, "J\xF6rg"}, {11, "Wei\xDF"}, {13, "030 1"}}), kTargets));
  EXPECT_EQ(out.fileName, "J\xF6rg Wei\xDF.vcf");
  ASSERT_TRUE(out.code.has_value());
  EXPECT_EQ(out.code->Level(), qr::ErrorCorrection::Medium);
  const int version = out.code->Version();
  EXPECT_GE(qr::ByteCapacity(version, qr::ErrorCorrection::Medium), int(out.card.size()));
  if (version > 1) {
    EXPECT_LT(qr::ByteCapacity(version - 1, qr::ErrorCorrection::Medium), int(out.card.size()));
  }
  // Too long for version 40: the card is still made, without a code.
  LineTexts longLines;
  for (int line : {5, 7, 9, 10, 11, 12}) longLines[line] = std::string(500, 'x');
  const CardOut tooLong = MakeCardOut(Record(longLines), kTargets);
  EXPECT_GT(tooLong.card.size(), std::size_t(qr::ByteCapacity(40, qr::ErrorCorrection::Medium)));
  EXPECT_FALSE(tooLong.code.has_value());
}

}  // namespace
}  // namespace vc

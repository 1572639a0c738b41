// Cards whose content the reader used to lose or garble, one small card per
// mend (tests/data/vcards/own--*.vcf, and a real card with empty lines
// between the pieces of a soft-broken note).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/base/error.h"
#include "core/vcard/vcard_card_list.h"
#include "core/vcard/vcard_lines.h"
#include "core/vcard/vcard_property.h"
#include "core/vcard/vcard_quoted_printable.h"
#include "core/vcard/vcard_reader.h"
#include "tests/support/expect_error.h"

namespace vc {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VC_TEST_DATA) + "/vcards/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line number to text, for every line but line 0 that is not empty.
using NonEmptyLines = std::map<int, std::string>;

NonEmptyLines NonEmptyLinesOf(const std::vector<std::string>& lines) {
  NonEmptyLines nonEmpty;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty()) nonEmpty[int(i)] = lines[i];
  return nonEmpty;
}

NonEmptyLines ImportOf(const std::string& card) {
  return NonEmptyLinesOf(ReadVCardAddressLinesFromBytes(card, {0, 1, 2, 3}));
}

TEST(vcard_reader_mends, cards_that_lost_data_are_read_whole) {
  struct Case {
    const char* file;
    NonEmptyLines expected;
  };
  const Case cases[] = {
      // CR CR LF after every line and an address soft-broken before its
      // locality: the empty line after the soft break cut off locality and
      // postal code.
      {"own--crcrlf-soft-broken-address.vcf",
       {{5, "Domstraße 12"}, {6, "50667"}, {7, "Köln"}, {10, "Anna"}, {11, "Schröder"},
        {14, "0170 1234567"}}},
      // CHARSET=Windows-1252 and its alias cp1252: =96, =84, =93 and =80 came
      // out as "?".
      {"own--windows-1252-quoted-printable.vcf",
       {{10, "Jürgen"}, {11, "Müller–Schmidt"}, {12, "Bäckerei „Sonne“ € 5"}}},
      // "N:;;;;" beside an FN: the card arrived without a name.
      {"own--empty-name-pieces.vcf", {{11, "Hanna Berger"}, {12, "Berger & Co."}}},
      // UTF-16 with a byte-order mark and one byte too many: read as ANSI,
      // the text ended at the first zero byte and nothing was imported.
      {"own--utf16-bom-odd-size.vcf", {{10, "Ute"}, {11, "Weiß"}, {13, "030 4711"}}},
      // Blanks around values and name pieces went into the address lines,
      // and " 030 123 " did not match a repeated "030 123".
      {"own--blanks-around-values.vcf",
       {{5, "Ringstr. 3"}, {6, "53111"}, {7, "Bonn"}, {10, "Jens"}, {11, "Krause"},
        {13, "030 123"}, {16, "jens@example.de"}}},
      // A PDA's empty ADR for the unused work address, and an empty ORG,
      // wiped the good ones before them.
      {"own--empty-address-after-a-good-one.vcf",
       {{5, "48 Boomerang Close"}, {6, "2325"}, {7, "Bellbird"}, {10, "Gwen"}, {11, "Walker"},
        {12, "Bellbird Farm"}, {13, "02 4990 1234"}}},
      // The preferred address lost to the home address after it.
      {"own--preferred-address-first.vcf",
       {{5, "Königsallee 1"}, {6, "40212"}, {7, "Düsseldorf"}, {10, "Lena"}, {11, "Becker"}}},
      // Shift_JIS: the second byte of 表 is a backslash, which escaped the
      // ";" behind it, so the given name went into the family name.
      {"own--shift-jis-name.vcf", {{10, "??"}, {11, "?"}, {12, "??? Tokyo"}, {14, "090-1234-5678"}}},
      // KOI8-R quoted-printable and raw ISO-8859-5 came out as Latin
      // letters that meant nothing.
      {"own--cyrillic-code-pages.vcf",
       {{5, "ul. Lenina 5"}, {6, "101000"}, {7, "Moskva"}, {10, "Ivan"}, {11, "Petrov"}}},
      // Cyrillic and Greek became "?"; Кличко is Ukrainian in a card that
      // also holds Віталій, and the Greek accents come decomposed.
      {"own--ukrainian-name.vcf",
       {{5, "vul. Khreshchatyk 36"}, {6, "01044"}, {7, "Kyiv"}, {10, "Vitalii"}, {11, "Klychko"},
        {12, "Kyivska miska rada"}}},
      {"own--greek-name.vcf",
       {{5, "Odos Ermou 12"}, {6, "10563"}, {7, "Athina"}, {10, "Evangelos"},
        {11, "Papadopoulos"}}},
  };
  for (const Case& c : cases) {
    const std::string card = Fixture(c.file);
    ASSERT_FALSE(card.empty()) << c.file;
    EXPECT_EQ(ImportOf(card), c.expected) << c.file;
  }
}

TEST(vcard_reader_mends, glued_and_cut_cards_stay_cards_of_their_own) {
  // "END:VCARDBEGIN:VCARD" merged two people into one record, in UTF-16 too.
  for (const char* file : {"own--glued-cards.vcf", "own--glued-cards-utf16.vcf"}) {
    const std::string book = Fixture(file);
    EXPECT_EQ(ListVCardsFromBytes(book).size(), 2u) << file;
    EXPECT_EQ(ImportOf(book), (NonEmptyLines{{10, "Anna"}, {11, "Erste"}, {13, "111"}})) << file;
    EXPECT_EQ(NonEmptyLinesOf(ReadVCardAddressLinesFromBytes(book, {0, 1, 2, 3}, 1)),
              (NonEmptyLines{{10, "Bernd"}, {11, "Zweite"}, {13, "222"}}))
        << file;
  }
  // A quoted-printable value ending in "=" took the END line into it, and the
  // two cards after it vanished.
  const std::string cut = Fixture("own--cut-quoted-printable-value.vcf");
  const std::vector<CardSummary> cards = ListVCardsFromBytes(cut);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[2].name, "Drei, Dora");
  EXPECT_EQ(ImportOf(cut), (NonEmptyLines{{10, "Erika"}, {11, "Eins"}}));
}

TEST(vcard_reader_mends, a_file_without_a_card_cannot_be_read_and_gives_nothing) {
  // An empty file, a byte-order mark alone, a letter, a picture: each
  // imported an empty address before.
  for (const std::string& bytes : {std::string(), std::string("\xFF\xFE"),
                                  std::string("Sehr geehrte Frau M\xFCller,\r\nanbei ...\r\n"),
                                  std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)}) {
    EXPECT_TRUE(ListVCardsFromBytes(bytes).empty());
    test::ExpectError<Error>([&] { ReadVCardAddressLinesFromBytes(bytes, {0, 1, 2, 3}); },
                             "Die Vcard-Datei kann nicht gelesen werden.");
  }
  // A card without a line the import takes is still a card.
  EXPECT_EQ(ImportOf("BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:x\r\nEND:VCARD\r\n"), NonEmptyLines{});
}

TEST(vcard_reader_mends, a_real_note_goes_on_over_the_empty_lines_after_its_soft_breaks) {
  // An exported 2.1 card, cut off before its END: its UTF-8 note is
  // soft-broken inside the umlauts, with an empty line after each break.
  const std::vector<std::string> notes =
      FirstCardLines(Fixture("folkerkinzel-vcards--cropped_2_1.vcf"),
                     [](std::string_view name) { return EqualsUpper(name, "NOTE"); });
  ASSERT_EQ(notes.size(), 1u);
  const std::string note = ValueAfterColon(DecodeQuotedPrintableLine(notes[0]));
  EXPECT_EQ(note.rfind("Kommentar ÄÄÄÄÄÄ ääääää ÖÖÖÖÖÖ öööööö ÜÜÜÜÜÜ üüüü", 0), 0u) << note;
}

}  // namespace
}  // namespace vc

// Cards whose content the reader used to lose, one small card per mend
// (tests/data/vcards/own--*.vcf, and a real card with empty lines between
// the pieces of a soft-broken note).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/vcard/vcard_lines.h"
#include "core/vcard/vcard_property.h"
#include "core/vcard/vcard_quoted_printable.h"
#include "core/vcard/vcard_reader.h"

namespace vc {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VC_TEST_DATA) + "/vcards/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line number to text, for every line but line 0 that is not empty.
using NonEmptyLines = std::map<int, std::string>;

NonEmptyLines ImportOf(const std::string& card) {
  const std::vector<std::string> lines = ReadVCardAddressLinesFromBytes(card, {0, 1, 2, 3});
  NonEmptyLines nonEmpty;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty()) nonEmpty[int(i)] = lines[i];
  return nonEmpty;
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
  };
  for (const Case& c : cases) {
    const std::string card = Fixture(c.file);
    ASSERT_FALSE(card.empty()) << c.file;
    EXPECT_EQ(ImportOf(card), c.expected) << c.file;
  }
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

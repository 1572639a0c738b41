// Files of many cards: the list in one pass, and reading a card by its
// index, which gives what the list shows.
#include "core/vcard/vcard_card_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/error.h"
#include "core/vcard/vcard_reader.h"

namespace vc {

void PrintTo(const CardSummary& c, std::ostream* out) {
  *out << "{" << c.name << " | " << c.detail << " | " << c.organisation << " | " << c.locality << "}";
}

namespace {

namespace fs = std::filesystem;

constexpr ContactTargets kTargets{0, 1, 2, 3};

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char kAddressBook[] =
    "Exported 2024\r\n"
    "BEGIN:VCARD\r\nN:Müller;Hans;;;\r\nORG:Bäckerei Müller\r\n"
    "ADR;TYPE=WORK:;;Hauptstr. 1;Köln;;50667;Deutschland\r\nEND:VCARD\r\n"
    "\r\n"
    "BEGIN:VCARD\r\nN:Müller;Hans;Peter\r\nADR:;;;Bonn;;;\r\n"
    "BEGIN:VCARD\r\nN:Agent\r\nEND:VCARD\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nFN:Erika Muster\r\nORG:Muster AG;Einkauf;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nN:;;;;\r\nORG:Nur Firma GmbH;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nEMAIL:x@y.de\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Gro=C3=9F;J=C3=BCrgen\r\n";

TEST(vcard_card_list, lists_every_card_with_what_tells_them_apart) {
  const std::vector<CardSummary> expected = {
      {"Müller, Hans", "Hauptstr. 1, 50667 Köln", "Bäckerei Müller", "Köln"},
      {"Müller, Hans Peter", "Bonn", "", "Bonn"},  // the nested card is no card of the file
      {"Erika Muster", "Muster AG;Einkauf", "Muster AG;Einkauf", ""},
      {"Nur Firma GmbH", "", "Nur Firma GmbH", ""},
      {"", "", "", ""},
      {"Groß, Jürgen", "", "", ""},  // UTF-8 judged per card; no END
  };
  EXPECT_EQ(ListVCardsFromBytes(kAddressBook), expected);

  // A text without BEGIN:VCARD is one card when it holds a line the import
  // takes, and no card at all when it is empty or holds none.
  EXPECT_EQ(ListVCardsFromBytes("N:Solo\r\nTEL:1").size(), 1u);
  for (const char* text : {"", "\xFF\xFE", "NOTE:nothing"})
    EXPECT_TRUE(ListVCardsFromBytes(text).empty()) << text;
}

TEST(vcard_card_list, a_card_read_by_its_index_is_the_card_the_list_shows) {
  const std::vector<std::string> second = ReadVCardAddressLinesFromBytes(kAddressBook, kTargets, 1);
  EXPECT_EQ(second[11], "Müller");
  EXPECT_EQ(second[9], "Peter");
  EXPECT_EQ(second[7], "Bonn");
  EXPECT_THROW(ReadVCardAddressLinesFromBytes(kAddressBook, kTargets, 6), Error);

  // Every sample file: card i of the list and card i read agree, card 0 is
  // what the reader gives without an index, and there is no card past the
  // list.
  std::size_t files = 0, cards = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VC_TEST_DATA) / "vcards")) {
    if (entry.path().extension() != ".vcf") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = FileBytes(entry.path());
    const std::vector<CardSummary> list = ListVCardsFromBytes(bytes);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(ReadVCardAddressLinesFromBytes(bytes, kTargets, 0),
              ReadVCardAddressLinesFromBytes(bytes, kTargets));
    for (std::size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(SummarizeAddressLines(ReadVCardAddressLinesFromBytes(bytes, kTargets, i)), list[i])
          << "card " << i;
    EXPECT_THROW(ReadVCardAddressLinesFromBytes(bytes, kTargets, list.size()), Error);
    ++files;
    cards += list.size();
  }
  EXPECT_GE(files, 30u);
  EXPECT_GE(cards, 60u);
}

TEST(vcard_card_list, real_address_books_list_all_their_cards) {
  struct Case {
    const char* file;
    std::size_t count;
    std::size_t index;
    const char* name;
    const char* detail;
  };
  const Case cases[] = {
      {"ical4j-vcard--vcards-sap.vcf", 30, 4, "Töcken, Frida", "Karlsruhe Travel"},
      {"ez-vcard--john_doe_android.vcf", 6, 0, "", ""},
      {"folkerkinzel-vcards--v3utf16bom.vcf", 2, 1, "KMS, WSF", "KMS Außenstelle"},
      {"horde-turba--foo.vcf", 2, 1, "Sica, Lawrence", "2444b Carmel Valley Rd, 92014 Del Mar"},
      {"aosp-vcard--v21_nest.vcf", 1, 0, "parent", ""},
  };
  for (const Case& c : cases) {
    const std::vector<CardSummary> list =
        ListVCards((fs::path(VC_TEST_DATA) / "vcards" / c.file).string());
    ASSERT_EQ(list.size(), c.count) << c.file;
    EXPECT_EQ(list[c.index].name, c.name) << c.file;
    EXPECT_EQ(list[c.index].detail, c.detail) << c.file;
  }
}

TEST(vcard_card_list, an_unreadable_file_raises_an_error_naming_it) {
  try {
    ListVCards("/no/such/folder/Kontakte.vcf");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(e.Message().find("Kontakte.vcf"), std::string::npos) << e.Message();
  }
}

}  // namespace
}  // namespace vc

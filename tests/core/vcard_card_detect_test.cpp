#include "core/vcard/vcard_card_detect.h"

#include <gtest/gtest.h>

#include <string>

namespace vc {
namespace {

std::string Utf16Le(const std::string& ascii, bool mark) {
  std::string bytes = mark ? "\xFF\xFE" : "";
  for (char c : ascii) bytes += {c, '\0'};
  return bytes;
}

TEST(vcard_card_detect, a_file_holds_a_card_by_its_name_or_its_start) {
  const struct {
    const char* name;
    std::string bytes;
    bool holds;
  } cases[] = {
      {"Kontakt.VCF", "", true},
      {"kontakt.vcard", "Nichts", true},
      {"anhang.dat", "\r\n  begin:vcard\r\nN:A\r\n", true},
      {"anhang.dat", "\xEF\xBB\xBF" "BEGIN:VCARD\r\n", true},
      {"anhang.dat", Utf16Le("BEGIN:VCARD\r\n", true), true},
      {"anhang.dat", Utf16Le("BEGIN:VCARD\r\n", false), true},
      {"Bild.jpg", "\xFF\xD8\xFF\xE0JFIF", false},
      {"brief.txt", "Anbei BEGIN:VCARD", false},  // a card must start the file
      {"x.vcf.txt", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsCard(c.name, c.bytes), c.holds) << c.name << " " << c.bytes;
}

TEST(vcard_card_detect, text_holds_a_card_from_begin_to_end) {
  EXPECT_TRUE(TextHoldsCard("Hallo\r\nbegin:vcard\r\nN:A\r\nend:VCARD\r\n"));
  EXPECT_TRUE(TextHoldsCard(Utf16Le("BEGIN:VCARD\nN:A\nEND:VCARD", true)));
  EXPECT_FALSE(TextHoldsCard("BEGIN:VCARD\r\nN:A\r\n"));  // cut off
  EXPECT_FALSE(TextHoldsCard("END:VCARD BEGIN:VCARD"));
  EXPECT_FALSE(TextHoldsCard("Bitte zurückrufen."));
  EXPECT_FALSE(TextHoldsCard(""));
}

}  // namespace
}  // namespace vc

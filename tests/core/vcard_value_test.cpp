#include "core/vcard/vcard_value.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(vcard_value, splits_structured_values_at_unescaped_semicolons) {
  EXPECT_EQ(SplitStructuredValue(""), Pieces{});
  EXPECT_EQ(SplitStructuredValue("a;b;"), (Pieces{"a", "b"}));
  EXPECT_EQ(SplitStructuredValue(";;c"), (Pieces{"", "", "c"}));
  EXPECT_EQ(SplitStructuredValue("a\\;b;c"), (Pieces{"a\\;b", "c"}));
  EXPECT_EQ(SplitStructuredValue("a\\\\;b"), (Pieces{"a\\\\", "b"}));
  EXPECT_EQ(SplitStructuredValue("a\\"), (Pieces{"a\\"}));
}

TEST(vcard_value, resolves_escapes) {
  EXPECT_EQ(UnescapeValue("a\\\\b\\,c\\;d\\ne\\Nf"), "a\\b,c;d\ne\nf");
  EXPECT_EQ(UnescapeValue("C:\\Temp\\x\\"), "C:\\Temp\\x\\");
}

TEST(vcard_value, joins_lines_with_commas) {
  EXPECT_EQ(JoinLineBreaks("Hinterhaus\r\nMusterstr. 1"), "Hinterhaus, Musterstr. 1");
  EXPECT_EQ(JoinLineBreaks("\n a \r\r\n\tb\n"), "a, b");
  EXPECT_EQ(JoinLineBreaks(" kept as is "), " kept as is ");
  EXPECT_EQ(JoinLineBreaks("\r\n"), "");
  EXPECT_EQ(AddressLineText("Weg\\n1\\, links"), "Weg, 1, links");
}

TEST(vcard_value, drops_nul_characters_that_would_end_the_hosts_text) {
  EXPECT_EQ(AddressLineText(std::string("Haupt\0str. 1", 13)), "Hauptstr. 1");
}

}  // namespace
}  // namespace vc

#include "core/vcard/vcard_property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

TEST(vcard_property, splits_name_parameters_and_value) {
  struct Case {
    const char* line;
    const char* name;
    const char* parameters;
    const char* value;
    bool hasValue;
  };
  const Case cases[] = {
      {"N:Müller;Hans", "N", "", "Müller;Hans", true},
      {"item1.ADR;type=WORK:;;S", "ADR", "type=WORK", ";;S", true},
      {"URL:http://x.de:80/", "URL", "", "http://x.de:80/", true},
      {"ADR;LABEL=\"A: 1\";GEO=\"geo:1\":;;B", "ADR", "LABEL=\"A: 1\";GEO=\"geo:1\"", ";;B", true},
      // Quotes that never close: the first colon after all.
      {"TEL;X=\"a:1", "TEL", "X=\"a", "1", true},
      {"FN", "FN", "", "", false},
      {"TEL;HOME", "TEL", "HOME", "", false},
      {"NOPARAM;:v", "NOPARAM", "", "v", true},
      {"TEL :1", "TEL", "", "1", true},
      {"", "", "", "", false},
  };
  for (const Case& c : cases) {
    const CardProperty p = ParseCardProperty(c.line);
    EXPECT_EQ(p.name, c.name) << c.line;
    EXPECT_EQ(p.parameters, c.parameters) << c.line;
    EXPECT_EQ(p.value, c.value) << c.line;
    EXPECT_EQ(p.hasValue, c.hasValue) << c.line;
  }
  EXPECT_EQ(ValueAfterColon("NOTE:a:b:c"), "a:b:c");
  EXPECT_EQ(ValueAfterColon("NOTE"), "");
}

TEST(vcard_property, finds_parameters_in_any_letter_case) {
  EXPECT_TRUE(HasParameter("CHARSET=utf-8;quoted-printable", "QUOTED-PRINTABLE"));
  EXPECT_TRUE(HasParameter(" ENCODING=Quoted-Printable ", "ENCODING=QUOTED-PRINTABLE"));
  EXPECT_FALSE(HasParameter("LABEL=\"x;QUOTED-PRINTABLE\"", "QUOTED-PRINTABLE"));
  EXPECT_FALSE(HasParameter("", "X"));
  EXPECT_TRUE(ParametersContain("TYPE=\"work,fax\"", "FAX"));
  EXPECT_TRUE(ParametersContain("type=cell", "CELL"));
  EXPECT_FALSE(ParametersContain("TYPE=HOME", "CELL"));

  EXPECT_TRUE(IsQuotedPrintable(ParseCardProperty("N;ENCODING=QUOTED-PRINTABLE:x")));
  EXPECT_TRUE(IsQuotedPrintable(ParseCardProperty("ADR;WORK;QUOTED-PRINTABLE:x")));
  EXPECT_FALSE(IsQuotedPrintable(ParseCardProperty("NOTE:ENCODING=QUOTED-PRINTABLE")));
  EXPECT_TRUE(DeclaresUtf8(ParseCardProperty("N;CHARSET=UTF-8:x")));
  EXPECT_TRUE(DeclaresUtf8(ParseCardProperty("TEL;WORK;utf-8;QUOTED-PRINTABLE:x")));
  EXPECT_FALSE(DeclaresUtf8(ParseCardProperty("N;CHARSET=Windows-1252:x")));
}

// Quoted-printable is told by a walk over the parameters, and a line's
// decoding learns it with the character set in one such walk; both must say
// what asking for each parameter says: one parameter, stripped of blanks,
// is ENCODING=QUOTED-PRINTABLE or QUOTED-PRINTABLE. Checked on written cases
// and on every string of up to four pieces that quotes, blanks, ";", both
// words and a character set make.
TEST(vcard_property, quoted_printable_is_told_as_the_split_parameters_tell_it) {
  auto bySplitting = [](std::string_view parameters) {
    return HasParameter(parameters, "ENCODING=QUOTED-PRINTABLE") ||
           HasParameter(parameters, "QUOTED-PRINTABLE");
  };
  auto told = [](std::string_view parameters) {
    CardProperty property;
    property.parameters = parameters;
    return IsQuotedPrintable(property);
  };
  const struct {
    const char* parameters;
    bool quotedPrintable;
  } written[] = {
      {"CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE", true}, {" encoding=quoted-printable\t", true},
      {"WORK;Quoted-Printable", true},                   {"ENCODING = QUOTED-PRINTABLE", false},
      {"X=\"a\";QUOTED-PRINTABLE", true},                {"X=\"a;QUOTED-PRINTABLE\"", false},
      {"X=\"a;QUOTED-PRINTABLE", false},                 {"QUOTED-PRINTABLE\"", false},
      {"XENCODING=QUOTED-PRINTABLE", false},             {"ENCODING=QUOTED-PRINTABLEX", false},
      {"QUOTED-PRINTABL", false},                        {"", false},
  };
  for (const auto& w : written) {
    EXPECT_EQ(told(w.parameters), w.quotedPrintable) << w.parameters;
    EXPECT_EQ(bySplitting(w.parameters), w.quotedPrintable) << w.parameters;
  }

  const std::vector<std::string> pieces = {";", "\"", " ", "\t", "x", "ENCODING=", "QUOTED-PRINTABLE",
                                           "quoted-printable", "CHARSET=", "utf-8"};
  std::vector<std::string> strings = {""};
  for (int length = 0; length < 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& head : strings)
      for (const std::string& piece : pieces) longer.push_back(head + piece);
    for (const std::string& parameters : longer) {
      ASSERT_EQ(told(parameters), bySplitting(parameters)) << parameters;
      // The one pass a card's decoding takes says the same.
      const ValueEncoding encoding = DeclaredValueEncoding(parameters);
      ASSERT_EQ(encoding.quotedPrintable, bySplitting(parameters)) << parameters;
      ASSERT_EQ(encoding.charset, DeclaredCharset(parameters)) << parameters;
    }
    strings = std::move(longer);
  }
}

}  // namespace
}  // namespace vc

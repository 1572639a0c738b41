#include "core/vcard/vcard_charset.h"

#include <gtest/gtest.h>

#include "core/platform/platform.h"

namespace vc {
namespace {

TEST(vcard_charset, converts_utf8_and_latin1_to_the_code_page) {
  EXPECT_EQ(Utf8ToAnsi("Gro\xC3\x9F \xE2\x82\xAC"), "Groß €");
  EXPECT_EQ(Utf8ToAnsi("a\xC3"), "a?");
  EXPECT_EQ(Latin1ToAnsi("Gro\xDF"), "Groß");
}

TEST(vcard_charset, tells_utf8_text_with_multi_byte_sequences) {
  EXPECT_TRUE(HoldsUtf8MultiByte("Gro\xC3\x9F"));
  EXPECT_FALSE(HoldsUtf8MultiByte("plain"));
  EXPECT_FALSE(HoldsUtf8MultiByte("Gro\xDF"));
  EXPECT_FALSE(HoldsUtf8MultiByte("Gro\xC3\x9F\xDF"));
}

// One table for every system: natively iconv converts, on Windows
// MultiByteToWideChar, and both must read a card alike.
TEST(vcard_charset, declared_charsets_convert_alike_on_every_system) {
  struct Case {
    const char* charset;
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      // ソ and 表 end in 0x5C, the backslash; ｱ is a half-width katakana.
      {"Shift_JIS", "\x83\x5C\x95\x5C\x82\xA0\xB1\x5C", u"\u30BD\u8868\u3042\uFF71\\"},
      {"GB2312", "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
      {"GBK", "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
      {"EUC-KR", "\xC7\xD1\xB1\xDB", u"\uD55C\uAE00"},
      {"Big5", "\xA4\xA4\xA4\xE5", u"\u4E2D\u6587"},
      {"KOI8-R", "\xF0\xC5\xD4\xD2\xCF\xD7", u"Петров"},
      {"ISO-8859-5", "\xBC\xDE\xE1\xDA\xD2\xD0", u"Москва"},
      {"ISO-8859-7", "\xC1\xE8\xDE\xED\xE1", u"Αθήνα"},
      {"windows-1253", "\xC1\xE8\xDE\xED\xE1", u"Αθήνα"},
      {"Windows-1251", "\xCA\xE8\xBF\xE2", u"Київ"},
      {"windows-1250", "\xA3\xF3" "d\x9F", u"Łódź"},
      {"ISO-8859-2", "\xA3\xF3" "d\xBC", u"Łódź"},
      {"ISO-8859-15", "\xA4", u"€"},
  };
  for (const Case& c : cases) {
    const unsigned codePage = CodePageOfCharset(c.charset);
    ASSERT_NE(codePage, 0u) << c.charset;
    std::u16string text;
    ASSERT_TRUE(CurrentPlatform().CodePageToWide(codePage, c.bytes, text)) << c.charset;
    EXPECT_EQ(text, c.text) << c.charset;
  }
  std::u16string untouched = u"x";
  EXPECT_FALSE(CurrentPlatform().CodePageToWide(12345, "abc", untouched));
  EXPECT_EQ(untouched, u"x");
}

TEST(vcard_charset, knows_charset_names_in_any_letter_case) {
  EXPECT_EQ(CodePageOfCharset("shift_jis"), 932u);
  EXPECT_EQ(CodePageOfCharset("SJIS"), 932u);
  EXPECT_EQ(CodePageOfCharset("utf-8"), 65001u);
  EXPECT_EQ(CodePageOfCharset("iso-8859-1"), 1252u);
  EXPECT_EQ(CodePageOfCharset("koi8-r"), 20866u);
  for (const char* unknown : {"Murks", "", "us-ascii", "UTF-88"})
    EXPECT_EQ(CodePageOfCharset(unknown), 0u) << unknown;
}

}  // namespace
}  // namespace vc

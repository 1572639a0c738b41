/*
 * Table tests for the text helpers: splitting on a delimiter or at line ends, replacing in any
 * ASCII case, completing paths, and reading integers, each with its edge cases.
 */
#include "core/base/strings.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(split_string, follows_the_delimiter_rules) {
  struct Case { const char* text; int maxCount; int fixLength; TStringArray expected; };
  // A trailing delimiter adds no field, but a leading or doubled one adds an empty one. maxCount 2
  // leaves the rest unsplit in the last field. fixLength pads with empty fields or cuts to that
  // count.
  const Case cases[] = {
      {"", 0, 0, {}},
      {"a;b;", 0, 0, {"a", "b"}},
      {";a", 0, 0, {"", "a"}},
      {"a;;b", 0, 0, {"a", "", "b"}},
      {"a;b;c", 2, 0, {"a", "b;c"}},
      {"a;b", 0, 5, {"a", "b", "", "", ""}},
      {"a;b;c", 0, 2, {"a", "b"}},
      {"abc", 0, 0, {"abc"}},
      {";", 0, 0, {""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitString(";", c.text, c.maxCount, c.fixLength), c.expected) << c.text;
  // A negative maxCount gives no fields, and an empty delimiter leaves the text whole.
  EXPECT_TRUE(SplitString(";", "a;b", -1).empty());
  EXPECT_EQ(SplitString("", "a;b"), TStringArray{"a;b"});
}

TEST(replace_no_case, removes_and_replaces_in_every_ascii_case) {
  std::string text = "TEL;TYPE=cell;type=HOME;Type=x";
  // Every ASCII case of the pattern matches, so TYPE=, type= and Type= all go.
  ReplaceNoCase(text, "TYPE=", "");
  EXPECT_EQ(text, "TEL;cell;HOME;x");

  text = "aAaA";
  // Replaced text is not searched again: each of the four letters becomes "bb" once.
  ReplaceNoCase(text, "a", "bb");
  EXPECT_EQ(text, "bbbbbbbb");

  text = "Müller MÜLLER";  // umlauts match only in their own case
  ReplaceNoCase(text, "ü", "ue");
  EXPECT_EQ(text, "Mueller MÜLLER");

  text = "aaa";
  ReplaceNoCase(text, "aa", "x");  // no overlaps, left to right
  EXPECT_EQ(text, "xa");

  text = std::string("ab\0cd", 5);  // a NUL ends the text
  ReplaceNoCase(text, "b", "B");
  EXPECT_EQ(text, "aB");
}

TEST(add_trailing_backslash, completes_paths_and_drive_letters) {
  // A lone letter becomes a drive root and a lone non-letter only gains a backslash. "C:" and the
  // empty string stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"C:", "C:"}, {"C:\\x\\", "C:\\x\\"}, {"c", "c:\\"},
      {"Z", "Z:\\"}, {"1", "1\\"}, {"C:\\x", "C:\\x\\"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AddTrailingBackslash(in), out) << in;
}

TEST(try_parse_int, reads_decimal_and_hexadecimal) {
  int v = 0;
  EXPECT_TRUE(TryParseInt("01", v)); EXPECT_EQ(v, 1);
  EXPECT_TRUE(TryParseInt("-7", v)); EXPECT_EQ(v, -7);
  EXPECT_TRUE(TryParseInt("$1F", v)); EXPECT_EQ(v, 31);
  EXPECT_TRUE(TryParseInt("0X1f", v)); EXPECT_EQ(v, 31);
  // Hexadecimal reads as a 32-bit pattern, so $FFFFFFFF is -1, while a decimal above INT32_MAX
  // fails.
  EXPECT_TRUE(TryParseInt("$FFFFFFFF", v)); EXPECT_EQ(v, -1);
  EXPECT_TRUE(TryParseInt("-2147483648", v)); EXPECT_EQ(v, INT32_MIN);
  // A sign negates the hexadecimal pattern; the minimum negates to itself
  // (the fuzz target shows the overflow this once was under UBSan).
  EXPECT_TRUE(TryParseInt("-$80000000", v)); EXPECT_EQ(v, INT32_MIN);
  EXPECT_TRUE(TryParseInt("-0x80000000", v)); EXPECT_EQ(v, INT32_MIN);
  // The pattern $FFFFFFFF is -1, so negating it gives 1.
  EXPECT_TRUE(TryParseInt("-$FFFFFFFF", v)); EXPECT_EQ(v, 1);
  EXPECT_TRUE(TryParseInt("-$7FFFFFFF", v)); EXPECT_EQ(v, -INT32_MAX);
  // Trailing space, a fraction, a bare sign or a prefix without digits each fail.
  for (const char* bad : {"", "12ab", "2147483648", "1 ", "$", "0x", "1.5", "+"})
    EXPECT_FALSE(TryParseInt(bad, v)) << bad;
}

TEST(split_lines, ends_lines_at_cr_lf_cr_or_lf) {
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A final line end adds no empty line, but the empty line between two ends is kept.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace vc

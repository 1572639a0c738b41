#include "core/vcard/vcard_file_encoding.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(vcard_file_encoding, tests_bytes_for_unicode) {
  struct Case {
    std::string bytes;
    UnicodeTestResult expected;
  };
  const std::string plain(600, 'a');
  const Case cases[] = {
      {"", UnicodeTestResult::Empty},
      {"abc", UnicodeTestResult::No},
      {std::string("\xFF\xFE"
                   "a",
                   3),
       UnicodeTestResult::Yes},  // a byte-order mark decides at an odd size too
      {std::string("a\0b", 3), UnicodeTestResult::No},
      {"\xFF\xFE", UnicodeTestResult::Yes},
      {"\xFE\xFF"
       "ab",
       UnicodeTestResult::Yes},
      {std::string("\0a", 2),
       UnicodeTestResult::Undecided},  // the first two bytes are not looked at
      {std::string("ab\0c", 4), UnicodeTestResult::Yes},
      {plain.substr(0, 501) + std::string("\0", 1), UnicodeTestResult::Yes},  // byte 501
      {plain.substr(0, 502) + std::string("\0\0", 2), UnicodeTestResult::Undecided},
      {plain, UnicodeTestResult::Undecided},
  };
  for (const Case& c : cases) EXPECT_EQ(TestBytesUnicode(c.bytes), c.expected) << c.bytes.size();
  EXPECT_EQ(TestFileUnicode("/no/such/folder/card.vcf"), UnicodeTestResult::Error);
}

TEST(vcard_file_encoding, converts_utf16_to_ansi_lines_ended_by_cr_lf) {
  EXPECT_EQ(Utf16TextToAnsi(std::string("\xFF\xFE"
                                        "a\0\r\0b\0\n\0\xFC\0\r\0\n\0\xAC\x20",
                                        18)),
            "a\r\nb\r\nü\r\n€");
  EXPECT_EQ(Utf16TextToAnsi(std::string("\xFE\xFF\0N\0:\0\xE4", 8)), "N:ä");
  // Without a mark: the zero bytes show which side is high.
  EXPECT_EQ(Utf16TextToAnsi(std::string("\0N\0:\0x", 6)), "N:x");
  EXPECT_EQ(Utf16TextToAnsi(std::string("N\0:\0x\0", 6)), "N:x");
  // A trailing odd byte goes; a zero character stays.
  EXPECT_EQ(Utf16TextToAnsi(std::string("\xFF\xFEx\0\0\0y\0z", 9)), std::string("x\0y", 3));
}

// A lone half of a surrogate pair has no UTF-8 form: it becomes U+FFFD,
// and only a whole pair becomes a four-byte character.
TEST(vcard_file_encoding, a_lone_surrogate_becomes_the_replacement_character_in_utf8) {
  const std::string replacement = "\xEF\xBF\xBD";
  const struct {
    std::string utf16le;  // after the mark FF FE
    std::string utf8;
  } cases[] = {
      {std::string("a\0\x00\xD8" "b\0", 6), "a" + replacement + "b"},  // a lone high half
      {std::string("a\0\x00\xDC" "b\0", 6), "a" + replacement + "b"},  // a lone low half
      {std::string("\x00\xDC\x00\xD8", 4), replacement + replacement},  // the halves swapped
      {std::string("x\0\xFF\xDB", 4), "x" + replacement},                // a high half at the end
      {std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},      // a pair: U+1F600
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf16TextToUtf8("\xFF\xFE" + c.utf16le), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace vc

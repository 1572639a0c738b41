#include "core/vcard/vcard_charset.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vc

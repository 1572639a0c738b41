#include "core/vcard/vcard_quoted_printable.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(vcard_quoted_printable, decodes_rfc_2045) {
  EXPECT_EQ(DecodeQuotedPrintable("M=FCller=3d=3D"), "M\xFCller==");
  EXPECT_EQ(DecodeQuotedPrintable("soft=\r\nbreak=\nand end="), "softbreakand end");
  EXPECT_EQ(DecodeQuotedPrintable("=G1 =4 = x=="), "=G1 =4 = x=");
  EXPECT_EQ(DecodeQuotedPrintable("=0D=0A"), "\r\n");
}

TEST(vcard_quoted_printable, brings_decoded_bytes_into_the_code_page) {
  EXPECT_EQ(DecodeQuotedPrintableToAnsi("M=C3=BCller =E2=82=AC", true), "Müller €");
  EXPECT_EQ(DecodeQuotedPrintableToAnsi("M=FCller", false), "Müller");
  // Invalid UTF-8 becomes "?", not nothing.
  EXPECT_EQ(DecodeQuotedPrintableToAnsi("M=FCller", true), "M?ller");
  // Bytes that stood unencoded are in the code page already.
  EXPECT_EQ(DecodeQuotedPrintableToAnsi("Mü=C3=9F", true), "Müß");
}

TEST(vcard_quoted_printable, decodes_only_the_value_of_a_declared_line) {
  EXPECT_EQ(DecodeQuotedPrintableLine("TEL;TYPE=FAX;ENCODING=QUOTED-PRINTABLE:0=31"),
            "TEL;TYPE=FAX;ENCODING=QUOTED-PRINTABLE:01");
  EXPECT_EQ(DecodeQuotedPrintableLine("N;CHARSET=UTF-8;QUOTED-PRINTABLE:M=C3=BCller"),
            "N;CHARSET=UTF-8;QUOTED-PRINTABLE:Müller");
  EXPECT_EQ(DecodeQuotedPrintableLine("N:M=FCller"), "N:M=FCller");
  EXPECT_EQ(DecodeQuotedPrintableLine("N;ENCODING=QUOTED-PRINTABLE"),
            "N;ENCODING=QUOTED-PRINTABLE");
}

// Phones write the hex digits of "=XX" in lower case as often as in upper
// case: "Hauptstra=c3=9fe" is the same street as "Hauptstra=C3=9Fe". Every
// byte value, written both ways, must come back.
TEST(vcard_quoted_printable, hex_digits_count_in_either_letter_case) {
  EXPECT_EQ(DecodeQuotedPrintable("Hauptstra=c3=9fe 1"), "Hauptstra\xC3\x9F" "e 1");
  EXPECT_EQ(DecodeQuotedPrintableToAnsi("Hauptstra=c3=9fe 1", true), "Hauptstraße 1");
  EXPECT_EQ(DecodeQuotedPrintableLine("ADR;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;M=c3=bcllerstr. 1"),
            "ADR;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Müllerstr. 1");
  const char digits[] = "0123456789abcdef";
  for (int byte = 0; byte < 256; ++byte) {
    std::string lower = "=";
    lower += digits[byte / 16];
    lower += digits[byte % 16];
    std::string upper = lower;
    for (char& c : upper)
      if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
    const std::string expected(1, char(byte));
    EXPECT_EQ(DecodeQuotedPrintable(lower), expected) << lower;
    EXPECT_EQ(DecodeQuotedPrintable(upper), expected) << upper;
  }
}

}  // namespace
}  // namespace vc

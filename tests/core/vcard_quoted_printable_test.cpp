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

}  // namespace
}  // namespace vc

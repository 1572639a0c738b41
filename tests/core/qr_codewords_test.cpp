#include "core/qr/qr_codewords.h"

#include <gtest/gtest.h>

#include "core/qr/qr_tables.h"
#include "core/qr/reed_solomon.h"

namespace vc::qr {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(qr_codewords, byte_mode_puts_indicator_count_bytes_terminator_and_pads) {
  // "Hello" in version 1-M, bit by bit: 0100, 00000101, the five bytes,
  // 0000; then 0xEC and 0x11 by turns up to 16 codewords.
  EXPECT_EQ(EncodeDataCodewords("Hello", 1, ErrorCorrection::Medium),
            (Bytes{0x40, 0x54, 0x86, 0x56, 0xC6, 0xC6, 0xF0, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11,
                   0xEC, 0x11, 0xEC}));
  // From version 10 the count takes 16 bits.
  const Bytes v10 = EncodeDataCodewords("A", 10, ErrorCorrection::High);
  EXPECT_EQ(Bytes(v10.begin(), v10.begin() + 5), (Bytes{0x40, 0x00, 0x14, 0x10, 0xEC}));
  EXPECT_EQ(v10.size(), static_cast<std::size_t>(DataCodewords(10, ErrorCorrection::High)));
  // Full to the last byte: the terminator still fits, no pad follows.
  const Bytes full = EncodeDataCodewords(std::string(17, '\xFF'), 1, ErrorCorrection::Low);
  EXPECT_EQ(full.size(), 19u);
  EXPECT_EQ(full.back(), 0xF0);
}

TEST(qr_codewords, blocks_are_interleaved_codeword_by_codeword_short_blocks_first) {
  // 5-Q: two blocks of 15 data codewords, two of 16, 18 error correction
  // codewords each.
  Bytes data(62);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i);
  const Bytes all = InterleaveWithErrorCorrection(data, 5, ErrorCorrection::Quartile);
  ASSERT_EQ(all.size(), static_cast<std::size_t>(TotalCodewords(5)));
  EXPECT_EQ(Bytes(all.begin(), all.begin() + 8), (Bytes{0, 15, 30, 46, 1, 16, 31, 47}));
  // The last column of data has the long blocks' extra codewords only.
  EXPECT_EQ(Bytes(all.begin() + 56, all.begin() + 62), (Bytes{14, 29, 44, 60, 45, 61}));
  const Bytes block3(data.begin() + 46, data.end());
  const Bytes ec3 = ErrorCorrectionCodewords(block3, 18);
  EXPECT_EQ(all[62 + 3], ec3[0]);
  EXPECT_EQ(all.back(), ec3.back());
}

}  // namespace
}  // namespace vc::qr

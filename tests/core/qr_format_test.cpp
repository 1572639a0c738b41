/*
 * Checks the format and version information of QR symbols: FormatBits and VersionBits are compared
 * value by value with the standard's tables, then a grid from FunctionPatternGrid is read back
 * module by module to see where the bits were drawn. In the drawing test, FunctionPatternGrid must
 * run first, then DrawFormatInformation, then the read-back.
 */
#include "core/qr/qr_format.h"

#include <gtest/gtest.h>

namespace vc::qr {
namespace {

TEST(qr_format, format_bits_of_every_level_and_mask_are_table_c1_s) {
  // Annex C, Table C.1: the 15 bits after the XOR mask, masks 0 to 7.
  struct Case {
    ErrorCorrection level;
    // Eight 15-character binary strings for one level, indexed by mask number.
    const char* bits[8];
  };
  const Case cases[] = {
      {ErrorCorrection::Low,
       {"111011111000100", "111001011110011", "111110110101010", "111100010011101",
        "110011000101111", "110001100011000", "110110001000001", "110100101110110"}},
      {ErrorCorrection::Medium,
       {"101010000010010", "101000100100101", "101111001111100", "101101101001011",
        "100010111111001", "100000011001110", "100111110010111", "100101010100000"}},
      {ErrorCorrection::Quartile,
       {"011010101011111", "011000001101000", "011111100110001", "011101000000110",
        "010010010110100", "010000110000011", "010111011011010", "010101111101101"}},
      {ErrorCorrection::High,
       {"001011010001001", "001001110111110", "001110011100111", "001100111010000",
        "000011101100010", "000001001010101", "000110100001100", "000100000111011"}},
  };
  // std::stoi with base 2 turns each string into the integer FormatBits returns, and the streamed
  // level and mask name the failing case.
  for (const Case& c : cases)
    for (int mask = 0; mask < 8; ++mask)
      EXPECT_EQ(FormatBits(c.level, mask), std::stoi(c.bits[mask], nullptr, 2))
          << static_cast<int>(c.level) << " mask " << mask;
}

TEST(qr_format, version_bits_of_versions_7_to_40_are_table_d1_s) {
  // Annex D, Table D.1, in hexadecimal.
  const int expected[] = {0x07C94, 0x085BC, 0x09A99, 0x0A4D3, 0x0BBF6, 0x0C762, 0x0D847,
                          0x0E60D, 0x0F928, 0x10B78, 0x1145D, 0x12A17, 0x13532, 0x149A6,
                          0x15683, 0x168C9, 0x177EC, 0x18EC4, 0x191E1, 0x1AFAB, 0x1B08E,
                          0x1CC1A, 0x1D33F, 0x1ED75, 0x1F250, 0x209D5, 0x216F0, 0x228BA,
                          0x2379F, 0x24B0B, 0x2542E, 0x26A64, 0x27541, 0x28C69};
  // The table starts at version 7, so version v is at index v - 7; each entry shifted right by 12
  // gives its version, e.g. 0x07C94 gives 7 and 0x28C69 gives 40.
  for (int version = 7; version <= 40; ++version)
    EXPECT_EQ(VersionBits(version), expected[version - 7]) << version;
}

// The modules of both copies, read back in the order the bits were written.
int FormatBitsAt(const ModuleGrid& grid, bool secondCopy) {
  const int size = grid.Size();
  int bits = 0;
  // Reading from bit 14 down and shifting left puts the first module read at the most significant
  // bit.
  for (int i = 14; i >= 0; --i) {
    int x, y;
    if (secondCopy) {
      // The second copy's bits 0 to 7 run leftwards along row 8 from the right edge (bit 0 at x =
      // size - 1), and bits 8 to 14 run down column 8 from y = size - 7.
      x = i <= 7 ? size - 1 - i : 8;
      y = i <= 7 ? 8 : size - 15 + i;
    } else {
      // The first copy skips the timing patterns in row 6 and column 6: bit 6 is at (8, 7), bit 7
      // at (8, 8), bit 8 at (7, 8), bit 9 at (5, 8).
      x = i <= 7 ? 8 : (i == 8 ? 7 : 14 - i);
      y = i <= 5 ? i : (i <= 7 ? i + 1 : 8);
    }
    bits = bits << 1 | grid.Dark(x, y);
  }
  return bits;
}

TEST(qr_format, format_information_goes_twice_round_the_finders_beside_the_timing_patterns) {
  // Version 1 gives a 21-module side, so the dark module checked below is at (8, 13).
  ModuleGrid grid = FunctionPatternGrid(1);
  const int bits = FormatBits(ErrorCorrection::Medium, 5);
  DrawFormatInformation(grid, bits);
  EXPECT_EQ(FormatBitsAt(grid, false), bits);
  EXPECT_EQ(FormatBitsAt(grid, true), bits);
  // The timing patterns between the first copy's pieces keep their dark
  // module 8, and the dark module is dark.
  EXPECT_TRUE(grid.Dark(8, 6) && grid.Dark(6, 8));
  EXPECT_TRUE(grid.Dark(8, grid.Size() - 8));
}

TEST(qr_format, version_information_sits_in_two_blocks_of_6_by_3) {
  for (int version : {6, 7, 21, 40}) {
    const ModuleGrid grid = FunctionPatternGrid(version);
    const int size = grid.Size();
    int lowerLeft = 0, upperRight = 0;
    // Bit i sits at column i / 3 and row size - 11 + i % 3 of the lower-left block (bit 17 at x =
    // 5, y = size - 9); the upper-right block uses the same positions with x and y swapped.
    for (int i = 17; i >= 0; --i) {
      lowerLeft = lowerLeft << 1 | grid.Dark(i / 3, size - 11 + i % 3);
      upperRight = upperRight << 1 | grid.Dark(size - 11 + i % 3, i / 3);
    }
    // Version 6 checks that a version below 7 leaves both blocks light and, next line, not
    // reserved as function modules.
    EXPECT_EQ(lowerLeft, version < 7 ? 0 : VersionBits(version)) << version;
    EXPECT_EQ(upperRight, lowerLeft) << version;
    EXPECT_EQ(grid.IsFunction(0, size - 11), version >= 7) << version;
  }
}

}  // namespace
}  // namespace vc::qr

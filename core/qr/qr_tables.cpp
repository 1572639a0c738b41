#include "core/qr/qr_tables.h"

#include <cstdint>

namespace vc::qr {
namespace {

int LevelIndex(ErrorCorrection level) { return static_cast<int>(level); }

// Table 1, column "Number of data codewords + error correction codewords",
// versions 1 to 40.
constexpr short kTotalCodewords[kMaxVersion] = {
    26,   44,   70,   100,  134,  172,  196,  242,  292,  346,   //  1-10
    404,  466,  532,  581,  655,  733,  815,  901,  991,  1085,  // 11-20
    1156, 1258, 1364, 1474, 1588, 1706, 1828, 1921, 2051, 2185,  // 21-30
    2323, 2465, 2611, 2761, 2876, 3034, 3196, 3362, 3532, 3706,  // 31-40
};

// Table 9: error correction codewords per block, by level (L, M, Q, H) and
// version. Every block of one version and level has the same number.
constexpr std::uint8_t kEcPerBlock[4][kMaxVersion] = {
    {7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};

// Table 9: the number of error correction blocks, by level and version.
constexpr std::uint8_t kBlocks[4][kMaxVersion] = {
    {1,  1,  1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
     8,  9,  9,  10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

// Annex E, Table E.1: the centres after the first (always 6), versions 2 to
// 40. The rows and columns are the same list.
constexpr std::uint8_t kAlignmentCentres[kMaxVersion][6] = {
    {},                          //  1
    {18},                        //  2
    {22},                        //  3
    {26},                        //  4
    {30},                        //  5
    {34},                        //  6
    {22, 38},                    //  7
    {24, 42},                    //  8
    {26, 46},                    //  9
    {28, 50},                    // 10
    {30, 54},                    // 11
    {32, 58},                    // 12
    {34, 62},                    // 13
    {26, 46, 66},                // 14
    {26, 48, 70},                // 15
    {26, 50, 74},                // 16
    {30, 54, 78},                // 17
    {30, 56, 82},                // 18
    {30, 58, 86},                // 19
    {34, 62, 90},                // 20
    {28, 50, 72, 94},            // 21
    {26, 50, 74, 98},            // 22
    {30, 54, 78, 102},           // 23
    {28, 54, 80, 106},           // 24
    {32, 58, 84, 110},           // 25
    {30, 58, 86, 114},           // 26
    {34, 62, 90, 118},           // 27
    {26, 50, 74, 98, 122},       // 28
    {30, 54, 78, 102, 126},      // 29
    {26, 52, 78, 104, 130},      // 30
    {30, 56, 82, 108, 134},      // 31
    {34, 60, 86, 112, 138},      // 32
    {30, 58, 86, 114, 142},      // 33
    {34, 62, 90, 118, 146},      // 34
    {30, 54, 78, 102, 126, 150}, // 35
    {24, 50, 76, 102, 128, 154}, // 36
    {28, 54, 80, 106, 132, 158}, // 37
    {32, 58, 84, 110, 136, 162}, // 38
    {26, 54, 82, 110, 138, 166}, // 39
    {30, 58, 86, 114, 142, 170}, // 40
};

}  // namespace

int TotalCodewords(int version) { return kTotalCodewords[version - 1]; }

int RemainderBits(int version) {
  // Table 1, column "Remainder bits", which changes only at these versions.
  if (version == 1) return 0;
  if (version <= 6) return 7;
  if (version <= 13) return 0;
  if (version <= 20) return 3;
  if (version <= 27) return 4;
  if (version <= 34) return 3;
  return 0;
}

BlockLayout BlocksOf(int version, ErrorCorrection level) {
  const int blocks = kBlocks[LevelIndex(level)][version - 1];
  const int ecPerBlock = kEcPerBlock[LevelIndex(level)][version - 1];
  // Table 9 lists the blocks as (c, k) pairs; where the data does not divide
  // evenly, the later blocks carry one data codeword more.
  const int data = TotalCodewords(version) - blocks * ecPerBlock;
  return BlockLayout{blocks, ecPerBlock, blocks - data % blocks, data / blocks};
}

int DataCodewords(int version, ErrorCorrection level) {
  return TotalCodewords(version) -
         kBlocks[LevelIndex(level)][version - 1] * kEcPerBlock[LevelIndex(level)][version - 1];
}

int ByteCountBits(int version) { return version <= 9 ? 8 : 16; }

std::vector<int> AlignmentCentres(int version) {
  std::vector<int> centres;
  if (version < 2) return centres;
  centres.push_back(6);
  for (std::uint8_t centre : kAlignmentCentres[version - 1])
    if (centre != 0) centres.push_back(centre);
  return centres;
}

int ByteCapacity(int version, ErrorCorrection level) {
  if (version < kMinVersion || version > kMaxVersion) return 0;
  // Table 7 follows from the data codewords: the mode indicator (4 bits) and
  // the count come first, whole bytes follow.
  return (DataCodewords(version, level) * 8 - 4 - ByteCountBits(version)) / 8;
}

}  // namespace vc::qr

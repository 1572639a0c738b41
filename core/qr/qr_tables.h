#pragma once
// The capacity tables of ISO/IEC 18004:2015 that the encoder reads: the
// codewords of each version, how each level splits them into blocks, the
// width of byte mode's character count and where the alignment patterns sit.
// Every function takes a version from 1 to 40; the callers check it.
#include <vector>

#include "core/qr/qr_code.h"

namespace vc::qr {

constexpr int kMinVersion = 1;
constexpr int kMaxVersion = 40;

// Modules per side of a version, without the quiet zone (Table 1).
constexpr int SideOfVersion(int version) { return 17 + 4 * version; }

// All codewords of a version, data and error correction (Table 1).
int TotalCodewords(int version);

// The bits left over after the last codeword in the encoding region, which
// stay zero before masking (Table 1).
int RemainderBits(int version);

// The error correction blocks of one version and level (Table 9). The first
// `shortBlocks` blocks hold `shortBlockData` data codewords, the rest one
// more; every block has `ecPerBlock` error correction codewords.
struct BlockLayout {
  int blocks;
  int ecPerBlock;
  int shortBlocks;
  int shortBlockData;

  int DataInBlock(int block) const { return shortBlockData + (block < shortBlocks ? 0 : 1); }
};
BlockLayout BlocksOf(int version, ErrorCorrection level);

// The data codewords of a version and level: Table 1's total less Table 9's
// error correction.
int DataCodewords(int version, ErrorCorrection level);

// Bits of byte mode's character count indicator (Table 3): 8 up to version
// 9, 16 from version 10.
int ByteCountBits(int version);

// The row and column coordinates of the alignment patterns' centres (Annex
// E, Table E.1); empty for version 1.
std::vector<int> AlignmentCentres(int version);

}  // namespace vc::qr

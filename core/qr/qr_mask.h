#pragma once
// Data masking (ISO/IEC 18004:2015, 7.8): the eight mask patterns and the
// penalty by which the encoder picks one.
#include "core/qr/qr_modules.h"

namespace vc::qr {

constexpr int kMaskCount = 8;

// True where mask `mask` (0 to 7) inverts the module in row `row` and
// column `column` (Table 10).
bool MaskInverts(int mask, int row, int column);

// Inverts every module outside the function patterns where the mask says so.
// Applying a mask twice restores the grid.
void ApplyMask(ModuleGrid& grid, int mask);

// The four penalty rules of 7.8.3.1 (Table 11), each over the whole symbol
// (function patterns included), and their sum, by which the lowest wins.
struct Penalty {
  int runs;       // N1 + i for every row or column run of 5 + i modules of one colour
  int blocks;     // N2 for every 2 x 2 block of one colour (overlapping blocks each count)
  int finderLike; // N3 for every 1:1:3:1:1 dark-light pattern with 4 light modules on a side
  int balance;    // N4 for every 5 % that the dark share is off 50 % (whole steps)
  int Total() const { return runs + blocks + finderLike + balance; }
};
Penalty PenaltyOf(const ModuleGrid& grid);

}  // namespace vc::qr

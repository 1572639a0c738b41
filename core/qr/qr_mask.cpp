#include "core/qr/qr_mask.h"

#include <cstdint>
#include <cstdlib>

namespace vc::qr {
namespace {

// The penalty weights of Table 11.
constexpr int kN1 = 3;
constexpr int kN2 = 3;
constexpr int kN3 = 40;
constexpr int kN4 = 10;

// The finder-like pattern of rule 3, dark 1:1:3:1:1, as the last seven
// modules read (the first in the high bit), and the light beside it.
constexpr unsigned kFinderLike = 0b1011101;
constexpr int kLightBeside = 4;

// One row or column of the symbol: `size` modules `stride` apart.
// Positions outside the symbol read light: the quiet zone is light.
struct Line {
  const std::uint8_t* first;
  int size;
  int stride;
  bool Dark(int i) const { return i >= 0 && i < size && first[i * stride] != 0; }
  bool LightFrom(int from) const {
    for (int i = from; i < from + kLightBeside; ++i)
      if (Dark(i)) return false;
    return true;
  }
};

// Rules 1 and 3 along one line: runs of one colour, and the finder-like
// pattern found by the last seven modules read.
void ScoreLine(const Line& line, Penalty& p) {
  int run = 0;
  bool runDark = false;
  unsigned window = 0;
  for (int i = 0; i < line.size; ++i) {
    const bool dark = line.first[i * line.stride] != 0;
    if (i > 0 && dark == runDark) {
      ++run;
    } else {
      if (run >= 5) p.runs += kN1 + (run - 5);
      run = 1;
      runDark = dark;
    }
    window = ((window << 1) | dark) & 0x7F;
    // Four light modules before or after; with light on both sides the
    // pattern still counts once.
    if (i >= 6 && window == kFinderLike &&
        (line.LightFrom(i - 6 - kLightBeside) || line.LightFrom(i + 1)))
      p.finderLike += kN3;
  }
  if (run >= 5) p.runs += kN1 + (run - 5);
}

}  // namespace

bool MaskInverts(int mask, int row, int column) {
  const int i = row, j = column;
  switch (mask) {
    case 0: return (i + j) % 2 == 0;
    case 1: return i % 2 == 0;
    case 2: return j % 3 == 0;
    case 3: return (i + j) % 3 == 0;
    case 4: return (i / 2 + j / 3) % 2 == 0;
    case 5: return (i * j) % 2 + (i * j) % 3 == 0;
    case 6: return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    case 7: return ((i * j) % 3 + (i + j) % 2) % 2 == 0;
  }
  return false;
}

void ApplyMask(ModuleGrid& grid, int mask) {
  for (int y = 0; y < grid.Size(); ++y)
    for (int x = 0; x < grid.Size(); ++x)
      if (!grid.IsFunction(x, y) && MaskInverts(mask, y, x)) grid.Flip(x, y);
}

Penalty PenaltyOf(const ModuleGrid& grid) {
  const int size = grid.Size();
  const std::uint8_t* m = grid.Modules().data();
  Penalty p{0, 0, 0, 0};
  for (int k = 0; k < size; ++k) {
    ScoreLine(Line{m + k * size, size, 1}, p);  // row k
    ScoreLine(Line{m + k, size, size}, p);      // column k
  }
  int dark = 0;
  for (int y = 0; y < size; ++y) {
    const std::uint8_t* row = m + y * size;
    for (int x = 0; x < size; ++x) dark += row[x] != 0;
    if (y + 1 == size) break;
    const std::uint8_t* below = row + size;
    for (int x = 0; x + 1 < size; ++x)
      if (row[x] == row[x + 1] && row[x] == below[x] && row[x] == below[x + 1]) p.blocks += kN2;
  }
  // Rule 4: k whole steps of 5 % away from half dark cost k * N4.
  const int total = size * size;
  p.balance = std::abs(20 * dark - 10 * total) / total * kN4;
  return p;
}

}  // namespace vc::qr

#include "core/qr/qr_mask.h"

#include <cstdlib>
#include <vector>

namespace vc::qr {
namespace {

// The penalty weights of Table 11.
constexpr int kN1 = 3;
constexpr int kN2 = 3;
constexpr int kN3 = 40;
constexpr int kN4 = 10;

// The finder-like pattern of rule 3, dark 1:1:3:1:1, as module colours.
constexpr bool kFinderLike[7] = {true, false, true, true, true, false, true};
constexpr int kLightBeside = 4;

// One row or column of the symbol, read in order. Positions outside the
// symbol read light: the quiet zone is light.
template <typename ModuleAt>
struct Line {
  ModuleAt at;
  int size;
  bool Dark(int i) const { return i >= 0 && i < size && at(i); }
};

template <typename ModuleAt>
int RunPenalty(const Line<ModuleAt>& line) {
  int penalty = 0;
  int runStart = 0;
  for (int i = 1; i <= line.size; ++i) {
    if (i < line.size && line.Dark(i) == line.Dark(runStart)) continue;
    const int length = i - runStart;
    if (length >= 5) penalty += kN1 + (length - 5);
    runStart = i;
  }
  return penalty;
}

template <typename ModuleAt>
bool LightStretch(const Line<ModuleAt>& line, int from) {
  for (int i = from; i < from + kLightBeside; ++i)
    if (line.Dark(i)) return false;
  return true;
}

template <typename ModuleAt>
int FinderLikePenalty(const Line<ModuleAt>& line) {
  int penalty = 0;
  for (int start = 0; start + 7 <= line.size; ++start) {
    bool matches = true;
    for (int k = 0; k < 7 && matches; ++k) matches = line.Dark(start + k) == kFinderLike[k];
    if (!matches) continue;
    // Four light modules before or after; a pattern with light on both
    // sides counts once.
    if (LightStretch(line, start - kLightBeside) || LightStretch(line, start + 7)) penalty += kN3;
  }
  return penalty;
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
  Penalty p{0, 0, 0, 0};
  for (int k = 0; k < size; ++k) {
    auto rowAt = [&grid, k](int i) { return grid.Dark(i, k); };
    auto columnAt = [&grid, k](int i) { return grid.Dark(k, i); };
    const Line<decltype(rowAt)> row{rowAt, size};
    const Line<decltype(columnAt)> column{columnAt, size};
    p.runs += RunPenalty(row) + RunPenalty(column);
    p.finderLike += FinderLikePenalty(row) + FinderLikePenalty(column);
  }
  int dark = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool d = grid.Dark(x, y);
      dark += d;
      if (x + 1 < size && y + 1 < size && grid.Dark(x + 1, y) == d && grid.Dark(x, y + 1) == d &&
          grid.Dark(x + 1, y + 1) == d)
        p.blocks += kN2;
    }
  }
  // Rule 4: k whole steps of 5 % away from half dark cost k * N4.
  const int total = size * size;
  p.balance = std::abs(20 * dark - 10 * total) / total * kN4;
  return p;
}

}  // namespace vc::qr

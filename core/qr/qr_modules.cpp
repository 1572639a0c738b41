#include "core/qr/qr_modules.h"

#include <algorithm>
#include <cstdlib>

#include "core/qr/qr_format.h"
#include "core/qr/qr_tables.h"

namespace vc::qr {
namespace {

// The row and the column of the timing patterns (6.3.5).
constexpr int kTimingLine = 6;

// A finder pattern (6.3.3) centred on (cx, cy): dark 7x7 ring, light 5x5
// ring, dark 3x3 core; with its light separator one module wide (6.3.4)
// where it falls inside the symbol.
void DrawFinderPattern(ModuleGrid& grid, int cx, int cy) {
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      const int x = cx + dx, y = cy + dy;
      if (x < 0 || y < 0 || x >= grid.Size() || y >= grid.Size()) continue;
      const int ring = std::max(std::abs(dx), std::abs(dy));  // 0 in the centre
      grid.SetFunction(x, y, ring != 2 && ring != 4);
    }
  }
}

// An alignment pattern (6.3.6) centred on (cx, cy): dark 5x5 ring, light
// 3x3 ring, one dark module in the centre.
void DrawAlignmentPattern(ModuleGrid& grid, int cx, int cy) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      grid.SetFunction(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
}

void DrawAlignmentPatterns(ModuleGrid& grid, int version) {
  const std::vector<int> centres = AlignmentCentres(version);
  const int last = static_cast<int>(centres.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    for (int j = 0; j <= last; ++j) {
      // The three corners that the finder patterns take have none.
      const bool onFinder = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
      if (!onFinder) DrawAlignmentPattern(grid, centres[i], centres[j]);
    }
  }
}

void DrawTimingPatterns(ModuleGrid& grid) {
  for (int i = 0; i < grid.Size(); ++i) {
    grid.SetFunction(kTimingLine, i, i % 2 == 0);
    grid.SetFunction(i, kTimingLine, i % 2 == 0);
  }
}

}  // namespace

ModuleGrid FunctionPatternGrid(int version) {
  ModuleGrid grid(SideOfVersion(version));
  const int far = grid.Size() - 4;  // the centre of a finder at the far edge
  // Timing first: the finders and alignment patterns then overwrite the ends
  // of the lines, which run only between the separators.
  DrawTimingPatterns(grid);
  DrawFinderPattern(grid, 3, 3);
  DrawFinderPattern(grid, far, 3);
  DrawFinderPattern(grid, 3, far);
  DrawAlignmentPatterns(grid, version);
  // Reserved now so the codewords go round them; the mask chosen later
  // decides their bits. The dark module comes with them (7.9.1).
  DrawFormatInformation(grid, 0);
  DrawVersionInformation(grid, version);
  return grid;
}

void PlaceCodewords(ModuleGrid& grid, const std::vector<std::uint8_t>& codewords) {
  const std::size_t totalBits = codewords.size() * 8;
  std::size_t bit = 0;
  bool upward = true;
  for (int right = grid.Size() - 1; right >= 1; right -= 2) {
    // Left of the vertical timing pattern the column pairs shift by one.
    if (right == kTimingLine) right = kTimingLine - 1;
    for (int step = 0; step < grid.Size(); ++step) {
      const int y = upward ? grid.Size() - 1 - step : step;
      for (int x = right; x >= right - 1; --x) {
        if (grid.IsFunction(x, y)) continue;
        const bool dark =
            bit < totalBits && ((codewords[bit / 8] >> (7 - bit % 8)) & 1) != 0;
        grid.SetData(x, y, dark);
        ++bit;
      }
    }
    upward = !upward;
  }
}

}  // namespace vc::qr

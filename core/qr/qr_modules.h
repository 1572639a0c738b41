#pragma once
// The module grid of a symbol while it is built: which modules are dark and
// which belong to a function pattern (finder, separator, timing, alignment,
// format and version information), which masking leaves alone. The function
// patterns (ISO/IEC 18004:2015, 6.3) and the placement of the codewords in
// the rest (7.7.3).
#include <cstdint>
#include <vector>

namespace vc::qr {

class ModuleGrid {
 public:
  explicit ModuleGrid(int size)
      : size_(size), dark_(static_cast<std::size_t>(size) * size, 0), function_(dark_) {}

  int Size() const { return size_; }
  // x is the column and y the row; both 0 to Size() - 1.
  bool Dark(int x, int y) const { return dark_[Index(x, y)] != 0; }
  bool IsFunction(int x, int y) const { return function_[Index(x, y)] != 0; }
  void SetFunction(int x, int y, bool dark) {
    dark_[Index(x, y)] = dark;
    function_[Index(x, y)] = 1;
  }
  void SetData(int x, int y, bool dark) { dark_[Index(x, y)] = dark; }
  void Flip(int x, int y) { dark_[Index(x, y)] ^= 1; }
  // Row by row, 1 for dark.
  const std::vector<std::uint8_t>& Modules() const { return dark_; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size_ + x; }
  int size_;
  std::vector<std::uint8_t> dark_;
  std::vector<std::uint8_t> function_;
};

// A grid of the version's size with its function patterns drawn: the three
// finder patterns with their separators, the timing patterns, the alignment
// patterns, the dark module beside the lower left finder, the version
// information (version 7 and up) and the format information's modules,
// reserved light until a mask is chosen.
ModuleGrid FunctionPatternGrid(int version);

// Places the codewords' bits, most significant first, in the modules that
// no function pattern holds: two columns at a time from the lower right
// corner, up then down by turns, the right module before the left, the
// vertical timing column skipped (7.7.3). Modules left over (the remainder
// bits) stay light. The codewords must not exceed the free modules.
void PlaceCodewords(ModuleGrid& grid, const std::vector<std::uint8_t>& codewords);

}  // namespace vc::qr

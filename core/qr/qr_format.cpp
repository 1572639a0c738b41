#include "core/qr/qr_format.h"

namespace vc::qr {
namespace {

// x^10 + x^8 + x^5 + x^4 + x^2 + x + 1, the generator of the format
// information's BCH code (Annex C).
constexpr int kFormatGenerator = 0x537;
// Keeps level M with mask 0 from giving all zero bits (Annex C).
constexpr int kFormatXorMask = 0x5412;
// x^12 + x^11 + x^10 + x^9 + x^8 + x^5 + x^2 + 1, the generator of the
// version information's BCH code (Annex D).
constexpr int kVersionGenerator = 0x1F25;

// The level's two bits in the format information (7.9.1): not in the
// order of the levels.
int LevelBits(ErrorCorrection level) {
  switch (level) {
    case ErrorCorrection::Low: return 0b01;
    case ErrorCorrection::Medium: return 0b00;
    case ErrorCorrection::Quartile: return 0b11;
    case ErrorCorrection::High: return 0b10;
  }
  return 0;
}

// The remainder of data * x^checkBits divided by the generator: the check
// bits of a systematic BCH code.
int BchCheckBits(int data, int checkBits, int generator) {
  int value = data << checkBits;
  for (int bit = 30; bit >= checkBits; --bit)
    if (value & (1 << bit)) value ^= generator << (bit - checkBits);
  return value;
}

bool Bit(int value, int i) { return ((value >> i) & 1) != 0; }

}  // namespace

int FormatBits(ErrorCorrection level, int mask) {
  const int data = (LevelBits(level) << 3) | mask;
  return ((data << 10) | BchCheckBits(data, 10, kFormatGenerator)) ^ kFormatXorMask;
}

int VersionBits(int version) {
  return (version << 12) | BchCheckBits(version, 12, kVersionGenerator);
}

void DrawFormatInformation(ModuleGrid& grid, int formatBits) {
  const int size = grid.Size();
  // Figure 25: bit 0 is the least significant. Round the upper left finder,
  // column 8 from the top (rows 0 to 5, then 7 and 8) and row 8 from the
  // right (columns 7, then 5 to 0), stepping over the timing patterns.
  for (int i = 0; i <= 5; ++i) grid.SetFunction(8, i, Bit(formatBits, i));
  grid.SetFunction(8, 7, Bit(formatBits, 6));
  grid.SetFunction(8, 8, Bit(formatBits, 7));
  grid.SetFunction(7, 8, Bit(formatBits, 8));
  for (int i = 9; i <= 14; ++i) grid.SetFunction(14 - i, 8, Bit(formatBits, i));
  // The second copy: bits 0 to 7 along row 8 from the right edge, bits 8
  // to 14 down column 8 to the bottom edge.
  for (int i = 0; i <= 7; ++i) grid.SetFunction(size - 1 - i, 8, Bit(formatBits, i));
  for (int i = 8; i <= 14; ++i) grid.SetFunction(8, size - 15 + i, Bit(formatBits, i));
  // The module above the second copy's column is always dark (7.9.1).
  grid.SetFunction(8, size - 8, true);
}

void DrawVersionInformation(ModuleGrid& grid, int version) {
  if (version < 7) return;
  const int bits = VersionBits(version);
  const int size = grid.Size();
  // Figure 27: bit i sits in the lower left block at column i / 3 and row
  // size - 11 + i % 3, and transposed in the upper right block.
  for (int i = 0; i < 18; ++i) {
    const int a = i / 3, b = size - 11 + i % 3;
    grid.SetFunction(a, b, Bit(bits, i));
    grid.SetFunction(b, a, Bit(bits, i));
  }
}

}  // namespace vc::qr

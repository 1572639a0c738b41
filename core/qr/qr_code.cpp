#include "core/qr/qr_code.h"

#include <string>

#include "core/qr/qr_codewords.h"
#include "core/qr/qr_format.h"
#include "core/qr/qr_mask.h"
#include "core/qr/qr_modules.h"
#include "core/qr/qr_tables.h"

namespace vc::qr {
namespace {

int SmallestVersion(std::size_t byteCount, ErrorCorrection level) {
  for (int version = kMinVersion; version <= kMaxVersion; ++version)
    if (byteCount <= static_cast<std::size_t>(ByteCapacity(version, level))) return version;
  throw QrTooLong("Die Daten sind für einen QR-Code zu lang (" + std::to_string(byteCount) +
                  " Bytes, höchstens " + std::to_string(ByteCapacity(kMaxVersion, level)) +
                  ").");
}

// The grid with mask `mask` applied and its format information written.
ModuleGrid Masked(const ModuleGrid& unmasked, ErrorCorrection level, int mask) {
  ModuleGrid grid = unmasked;
  ApplyMask(grid, mask);
  DrawFormatInformation(grid, FormatBits(level, mask));
  return grid;
}

}  // namespace

QrCode QrCode::EncodeBytes(std::string_view bytes, ErrorCorrection level, int forcedMask) {
  if (forcedMask < -1 || forcedMask >= kMaskCount)
    throw Error("Unbekannte Maske " + std::to_string(forcedMask) + " für einen QR-Code.");
  // The standard's steps in order: choose the version (7.3), encode the
  // data (7.4), add the error correction and interleave (7.5, 7.6), place
  // the modules (7.7), mask (7.8) and write the format information (7.9).
  const int version = SmallestVersion(bytes.size(), level);
  const std::vector<std::uint8_t> codewords =
      InterleaveWithErrorCorrection(EncodeDataCodewords(bytes, version, level), version, level);
  ModuleGrid unmasked = FunctionPatternGrid(version);
  PlaceCodewords(unmasked, codewords);

  int mask = forcedMask;
  if (mask < 0) {
    // The lowest penalty wins; a tie goes to the lower mask number.
    int lowest = 0;
    for (int candidate = 0; candidate < kMaskCount; ++candidate) {
      const int penalty = PenaltyOf(Masked(unmasked, level, candidate)).Total();
      if (mask < 0 || penalty < lowest) {
        mask = candidate;
        lowest = penalty;
      }
    }
  }
  return QrCode(version, level, mask, Masked(unmasked, level, mask).Modules());
}

QrCode::QrCode(int version, ErrorCorrection level, int mask, std::vector<std::uint8_t> modules)
    : version_(version),
      level_(level),
      mask_(mask),
      size_(SideOfVersion(version)),
      modules_(std::move(modules)) {}

bool QrCode::Dark(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_ || y >= size_) return false;
  return modules_[static_cast<std::size_t>(y) * size_ + x] != 0;
}

}  // namespace vc::qr

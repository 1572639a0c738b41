#pragma once
// A QR code symbol (ISO/IEC 18004) of a block of bytes, encoded in byte mode.
// The symbol is immutable: the factory chooses the smallest version that
// holds the bytes, adds the error correction, draws the modules and keeps
// the mask of the lowest penalty, as the standard's steps say.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/error.h"

namespace vc::qr {

// The standard's four levels of error correction: about 7, 15, 25 and 30
// per cent of the codewords may be restored.
enum class ErrorCorrection { Low, Medium, Quartile, High };

// Thrown by QrCode::EncodeBytes when no version up to 40 holds the bytes at
// the level asked for.
class QrTooLong : public Error {
  using Error::Error;
};

class QrCode {
 public:
  // The smallest version (1 to 40) that holds `bytes` in byte mode at
  // `level`, with the mask of the lowest penalty (or `forcedMask`, 0 to 7,
  // for tests that compare a published symbol). Throws QrTooLong when even
  // version 40 is too small, and vc::Error for a forced mask out of range.
  static QrCode EncodeBytes(std::string_view bytes, ErrorCorrection level, int forcedMask = -1);

  int Version() const { return version_; }
  ErrorCorrection Level() const { return level_; }
  int Mask() const { return mask_; }
  // Modules per side: 17 + 4 * version (21 to 177), without the quiet zone.
  int Size() const { return size_; }
  // True for a dark module; x is the column and y the row, each 0 to
  // Size() - 1. Outside the symbol (the quiet zone) every module is light.
  bool Dark(int x, int y) const;

 private:
  QrCode(int version, ErrorCorrection level, int mask, std::vector<std::uint8_t> modules);
  int version_;
  ErrorCorrection level_;
  int mask_;
  int size_;
  std::vector<std::uint8_t> modules_;  // row by row, 1 dark
};

// The most bytes byte mode holds in one version at one level (the
// standard's table 7), for callers that say in advance what fits; 0 for a
// version outside 1 to 40.
int ByteCapacity(int version, ErrorCorrection level);

}  // namespace vc::qr

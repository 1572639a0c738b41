// The QR encoder on any bytes (a card is the user's text): the first byte
// picks the level and a forced mask or none. Either a symbol of the right
// size, its format information naming the level and mask, or QrTooLong
// when the bytes pass version 40's capacity; nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/qr/qr_code.h"
#include "core/qr/qr_format.h"
#include "core/qr/qr_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto level = static_cast<vc::qr::ErrorCorrection>(data[0] & 3);
  const int forcedMask = (data[0] >> 2) % 9 - 1;  // -1 to 7
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    const vc::qr::QrCode code = vc::qr::QrCode::EncodeBytes(bytes, level, forcedMask);
    if (bytes.size() > static_cast<std::size_t>(vc::qr::ByteCapacity(code.Version(), level)))
      std::abort();
    if (code.Version() > 1 &&
        bytes.size() <= static_cast<std::size_t>(vc::qr::ByteCapacity(code.Version() - 1, level)))
      std::abort();
    if (code.Size() != 17 + 4 * code.Version()) std::abort();
    if (forcedMask >= 0 && code.Mask() != forcedMask) std::abort();
    int format = 0;  // the second copy: column 8 upwards from the bottom, then row 8
    for (int y = code.Size() - 1; y >= code.Size() - 7; --y) format = format << 1 | code.Dark(8, y);
    for (int x = code.Size() - 8; x < code.Size(); ++x) format = format << 1 | code.Dark(x, 8);
    if (format != vc::qr::FormatBits(level, code.Mask())) std::abort();
    if (vc::qr::QrModulesText(code).size() !=
        static_cast<std::size_t>(code.Size()) * (code.Size() + 1))
      std::abort();
  } catch (const vc::qr::QrTooLong&) {
    if (bytes.size() <= static_cast<std::size_t>(vc::qr::ByteCapacity(40, level))) std::abort();
  }
  return 0;
}

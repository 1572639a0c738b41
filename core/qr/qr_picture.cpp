#include "core/qr/qr_picture.h"

#include <zlib.h>

#include <cstdint>

#include "core/base/error.h"

namespace vc::qr {
namespace {

constexpr int kMaxSidePixels = 8192;

void PutBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// One chunk: length, type, data, and the CRC-32 of type and data.
void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBigEndian32(out, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                static_cast<uInt>(typed.size()))));
}

std::string Deflated(const std::string& raw) {
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    throw Error("Das Bild des QR-Codes kann nicht gepackt werden.");
  packed.resize(packedSize);
  return packed;
}

}  // namespace

std::string QrPng(const QrCode& code, int modulePixels, int quietZoneModules) {
  // Each factor is bounded first, so the product cannot overflow.
  if (modulePixels < 1 || modulePixels > kMaxSidePixels || quietZoneModules < 0 ||
      quietZoneModules > kMaxSidePixels ||
      (code.Size() + 2 * quietZoneModules) * static_cast<long long>(modulePixels) > kMaxSidePixels)
    throw Error("Ungültige Größe für das Bild eines QR-Codes.");
  const int side = (code.Size() + 2 * quietZoneModules) * modulePixels;
  const std::size_t rowBytes = 1 + (static_cast<std::size_t>(side) + 7) / 8;

  // Each row: filter type 0 (none), then the pixels 8 to a byte, the first
  // in the high bit; in 1 bit grey 1 is white. The rows of one module row
  // are alike: each is made once and repeated.
  std::string raw;
  raw.reserve(rowBytes * side);
  std::string row;
  for (int y = -quietZoneModules; y < code.Size() + quietZoneModules; ++y) {
    row.assign(rowBytes, '\0');
    for (int px = 0; px < side; ++px)
      if (!code.Dark(px / modulePixels - quietZoneModules, y))
        row[1 + px / 8] |= static_cast<char>(0x80 >> (px % 8));
    for (int repeat = 0; repeat < modulePixels; ++repeat) raw += row;
  }

  std::string header;  // IHDR: width, height, bit depth 1, colour type 0 (grey)
  PutBigEndian32(header, static_cast<std::uint32_t>(side));
  PutBigEndian32(header, static_cast<std::uint32_t>(side));
  header += std::string("\x01\x00\x00\x00\x00", 5);  // depth, type, deflate, filter, no interlace

  std::string png("\x89PNG\r\n\x1A\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Deflated(raw));
  PutChunk(png, "IEND", std::string());
  return png;
}

std::string QrModulesText(const QrCode& code) {
  std::string text;
  text.reserve(static_cast<std::size_t>(code.Size()) * (code.Size() + 1));
  for (int y = 0; y < code.Size(); ++y) {
    for (int x = 0; x < code.Size(); ++x) text += code.Dark(x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}

}  // namespace vc::qr

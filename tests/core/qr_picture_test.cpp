/*
 * Checks the PNG and text forms of a QR symbol: the PNG is split into chunks whose CRCs are
 * checked with zlib's crc32, its IHDR is checked, and its IDAT is inflated with uncompress and
 * compared pixel by pixel with QrCode::Dark, quiet zone included. Invalid sizes must raise the
 * German error message, and QrModulesText must give one line per module row.
 */
#include "core/qr/qr_picture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/expect_error.h"

namespace vc::qr {
namespace {

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended before the shift.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Chunk {
  std::string type;
  std::string data;
};

// The chunks of a PNG file; a CRC that does not match fails the test.
std::vector<Chunk> ChunksOf(const std::string& png) {
  std::vector<Chunk> chunks;
  // Parsing starts past the 8-byte PNG signature.
  std::size_t at = 8;
  // Each chunk has 12 bytes around its data: length, type and CRC.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = BigEndian32(png, at);
    // The type and data together are what the PNG CRC covers.
    const std::string typed = png.substr(at + 4, 4 + length);
    const std::uint32_t crc = BigEndian32(png, at + 8 + length);
    EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                         static_cast<uInt>(typed.size())))
        << typed.substr(0, 4);
    chunks.push_back({typed.substr(0, 4), typed.substr(4)});
    at += 12 + length;
  }
  // The chunks must end exactly at the end of the file, so trailing bytes also fail.
  EXPECT_EQ(at, png.size());
  return chunks;
}

TEST(qr_picture, the_png_is_the_symbol_in_its_quiet_zone_pixel_for_pixel) {
  struct Case {
    std::string bytes;
    int modulePixels;
    int quietZone;
  };
  const Case cases[] = {{"kurz", 3, 4}, {std::string(300, 'y'), 1, 4}, {"ohne Rand", 5, 0}};
  for (const Case& c : cases) {
    const QrCode code = QrCode::EncodeBytes(c.bytes, ErrorCorrection::Medium);
    const std::string png = QrPng(code, c.modulePixels, c.quietZone);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    const std::vector<Chunk> chunks = ChunksOf(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    // For example, a 21-module symbol with a quiet zone of 4 at 3 pixels a module gives (21 + 8) *
    // 3 = 87 pixels a side.
    const std::uint32_t side = (code.Size() + 2 * c.quietZone) * c.modulePixels;
    ASSERT_EQ(chunks[0].data.size(), 13u);
    EXPECT_EQ(BigEndian32(chunks[0].data, 0), side);
    EXPECT_EQ(BigEndian32(chunks[0].data, 4), side);
    // After width and height: bit depth 1, colour type 0 (greyscale), then compression, filter and
    // interlace methods all 0.
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x01\x00\x00\x00\x00", 5));  // 1 bit grey

    // One filter byte then the row's bits packed eight to a byte: 87 pixels give 1 + 11 = 12
    // bytes.
    const std::size_t rowBytes = 1 + (side + 7) / 8;
    std::string raw(rowBytes * side, '\0');
    uLongf rawSize = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&raw[0]), &rawSize,
                         reinterpret_cast<const Bytef*>(chunks[1].data.data()),
                         static_cast<uLong>(chunks[1].data.size())),
              Z_OK);
    // An exact size confirms there are no missing or extra rows.
    ASSERT_EQ(rawSize, raw.size());
    int wrong = 0;
    for (std::uint32_t py = 0; py < side; ++py) {
      EXPECT_EQ(raw[py * rowBytes], '\0');  // filter: none
      for (std::uint32_t px = 0; px < side; ++px) {
        // Pixels are packed most significant bit first, and a set bit is white: pixel 9 is bit 6
        // of the row's second data byte.
        const bool white = (raw[py * rowBytes + 1 + px / 8] >> (7 - px % 8)) & 1;
        // Pixels in the quiet zone give x or y below 0 or from Size() on, where the test expects
        // Dark to report light so those pixels must be white.
        const int x = static_cast<int>(px) / c.modulePixels - c.quietZone;
        const int y = static_cast<int>(py) / c.modulePixels - c.quietZone;
        // A mismatch is a white pixel over a dark module or a black one over a light module.
        wrong += white == code.Dark(x, y);
      }
    }
    EXPECT_EQ(wrong, 0) << c.bytes;
  }
}

TEST(qr_picture, sizes_the_picture_cannot_have_are_errors) {
  const QrCode code = QrCode::EncodeBytes(std::string(2331, 'z'), ErrorCorrection::Medium);
  // 185 modules of 44 pixels are 8140, of 45 pixels 8325 (too many).
  const std::pair<int, int> wrongSizes[] = {{0, 4}, {3, -1}, {45, 4}, {1, 5000}};
  for (const std::pair<int, int>& size : wrongSizes)
    test::ExpectError<Error>([&] { QrPng(code, size.first, size.second); },
                             "Ungültige Größe für das Bild eines QR-Codes.");
}

TEST(qr_picture, the_text_is_one_line_a_row_without_the_quiet_zone) {
  const QrCode code = QrCode::EncodeBytes("Text", ErrorCorrection::Low);
  const std::string text = QrModulesText(code);
  // Each row holds Size() characters and a newline, with no quiet zone.
  ASSERT_EQ(text.size(), static_cast<std::size_t>(code.Size() * (code.Size() + 1)));
  // The first row starts with the finder's seven dark modules and a light separator.
  EXPECT_EQ(text.substr(0, 8), "#######.");
  for (int y = 0; y < code.Size(); ++y) {
    const std::string line = text.substr(y * (code.Size() + 1), code.Size() + 1);
    EXPECT_EQ(line.back(), '\n');
    for (int x = 0; x < code.Size(); ++x) EXPECT_EQ(line[x] == '#', code.Dark(x, y)) << x << "," << y;
    EXPECT_EQ(line.find_first_not_of("#.\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace vc::qr

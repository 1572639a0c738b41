#include "core/host/value_compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace vc {
namespace {

// Order lines as the grid writes them: many similar lines of text.
std::string OrderLineText(std::size_t size) {
  std::string text;
  for (int line = 1; text.size() < size; ++line) {
    text += "POS=" + std::to_string(line) + ";ART=4711-" + std::to_string(line % 97) +
            ";TEXT=Schraube M" + std::to_string(line % 12 + 3) +
            " verzinkt, Größe \"L\";MENGE=" + std::to_string(line % 50) + ";PREIS=" +
            std::to_string(line * 37 % 1000) + ",95\r\n";
  }
  text.resize(size);
  return text;
}

std::string BinaryBytes(std::size_t size) {
  std::string bytes(size, '\0');
  unsigned state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

// Deflates with zlib directly: windowBits 15 zlib, 31 gzip, -15 bare.
std::string Deflate(const std::string& data, int windowBits) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&z, data.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

TEST(compress_stream, writes_one_level_one_zlib_stream) {
  for (const std::string& value : {std::string(), std::string("x"), OrderLineText(600000),
                                   BinaryBytes(100000)}) {
    std::string packed = CompressStream(value);
    ASSERT_GE(packed.size(), 6u);
    EXPECT_EQ(packed.substr(0, 2), "\x78\x01");
    // A complete, checked zlib stream for any standard reader.
    std::string unpacked(value.size() + 1, '\0');
    uLongf length = static_cast<uLongf>(unpacked.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&unpacked[0]), &length,
                         reinterpret_cast<const Bytef*>(packed.data()),
                         static_cast<uLong>(packed.size())),
              Z_OK);
    unpacked.resize(length);
    EXPECT_EQ(unpacked, value);
    EXPECT_EQ(DecompressStream(packed), value);
  }
  EXPECT_LT(CompressStream(OrderLineText(600000)).size(), 150000u);
}

TEST(decompress_stream, reads_zlib_gzip_and_bare_deflate) {
  const std::string value = OrderLineText(200000);
  EXPECT_EQ(DecompressStream(Deflate(value, 15)), value);
  EXPECT_EQ(DecompressStream(Deflate(value, 31)), value);
  EXPECT_EQ(DecompressStream(Deflate(value, -15)), value);
  // A gzip header with a file name and a comment is skipped as a whole.
  std::string gzip = Deflate(value, 31);
  const std::string named = std::string("\x1F\x8B\x08\x18\0\0\0\0\0\x03", 10) +
                            std::string("name.txt\0comment\0", 17) + gzip.substr(10);
  EXPECT_EQ(DecompressStream(named), value);
  // What the module writes back is zlib, whatever it read.
  EXPECT_EQ(CompressStream(DecompressStream(gzip)).substr(0, 2), "\x78\x01");
}

TEST(decompress_stream, ignores_the_trailer) {
  const std::string value = OrderLineText(5000);
  std::string packed = CompressStream(value);
  std::string wrongSum = packed;
  wrongSum.back() ^= 0x55;
  std::string noTrailer = packed.substr(0, packed.size() - 4);
  std::string trailingBytes = packed + "garbage";
  for (const std::string& stored : {wrongSum, noTrailer, trailingBytes})
    EXPECT_EQ(DecompressStream(stored), value);
}

TEST(decompress_stream, gives_back_what_does_not_inflate_unchanged) {
  const std::string packed = CompressStream(BinaryBytes(200000));
  const std::string zlibHeaderOnly("\x78\x01", 2);
  const std::string cases[] = {
      std::string(),
      OrderLineText(3000),
      "POS=1;ART=4711\r\n",
      "x^ text that starts like a zlib header",  // 78 5E is a valid header
      zlibHeaderOnly,
      packed.substr(0, packed.size() / 2),  // cut before the last block
      packed.substr(0, 3),
      Deflate("abc", 31).substr(0, 12),     // gzip header, no data
      std::string("\x78\x20\0\0\0\0", 6),   // asks for a preset dictionary
      std::string(1000, '\0'),
  };
  for (const std::string& stored : cases)
    EXPECT_EQ(DecompressStream(stored), stored) << testing::PrintToString(stored.substr(0, 40));
}

}  // namespace
}  // namespace vc

namespace vc {
namespace {

TEST(decompress_stream, refuses_to_unpack_a_bomb) {
  // 100 MiB of zeros pack into less than a map holds; unpacking them would take the
  // host's memory. Taken as plain text they would become the order, so they are
  // refused.
  const std::string bomb = CompressStream(std::string(std::size_t{100} << 20, '\0'));
  ASSERT_LT(bomb.size(), 1000000u);
  try {
    DecompressStream(bomb);
    ADD_FAILURE() << "unpacked";
  } catch (const CompressionError& e) {
    EXPECT_EQ(e.Message().rfind("Auftragsdaten sind zu umfangreich", 0), 0u) << e.Message();
  }
  const std::string order(std::size_t{2} << 20, 'x');  // a big but real order unpacks
  EXPECT_EQ(DecompressStream(CompressStream(order)), order);
}

}  // namespace
}  // namespace vc

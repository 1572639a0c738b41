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

TEST(decompress_stream, reads_zlib_and_gzip) {
  const std::string value = OrderLineText(200000);
  EXPECT_EQ(DecompressStream(Deflate(value, 15)), value);
  EXPECT_EQ(DecompressStream(Deflate(value, 31)), value);
  EXPECT_EQ(DecompressStream(Deflate(std::string(), 15)), "");
  // A gzip header with a file name and a comment is skipped as a whole.
  std::string gzip = Deflate(value, 31);
  const std::string named = std::string("\x1F\x8B\x08\x18\0\0\0\0\0\x03", 10) +
                            std::string("name.txt\0comment\0", 17) + gzip.substr(10);
  EXPECT_EQ(DecompressStream(named), value);
  // What the module writes back is zlib, whatever it read.
  EXPECT_EQ(CompressStream(DecompressStream(gzip)).substr(0, 2), "\x78\x01");
}

// The desk: one bit of the deflate data flipped so that the data
// still inflates, to different text; only the check at the end can tell.
std::string WithABitFlippedThatStillInflates(const std::string& value) {
  const std::string packed = CompressStream(value);
  for (std::size_t bit = 16; bit < (packed.size() - 4) * 8; ++bit) {
    std::string flipped = packed;
    flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
    std::string out(1000, '\0');
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = reinterpret_cast<Bytef*>(&flipped[2]);
    z.avail_in = uInt(flipped.size() - 6);
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    if (result == Z_STREAM_END && z.avail_in == 0 && out.size() == value.size() && out != value)
      return flipped;
  }
  ADD_FAILURE() << "no such bit";
  return packed;
}

TEST(decompress_stream, refuses_a_damaged_packed_value_and_says_why) {
  const std::string value = OrderLineText(100000);
  const std::string packed = CompressStream(value);
  const std::string gzip = Deflate(value, 31);
  const auto withByte = [](std::string bytes, std::size_t fromEnd, char mask) {
    bytes[bytes.size() - fromEnd] = char(bytes[bytes.size() - fromEnd] ^ mask);
    return bytes;
  };
  const std::string cut = "unvollständig";
  const std::string damaged = "beschädigt";
  const std::string check = "Prüfsumme";
  struct Case { const char* name; std::string stored; std::string says; };
  const Case cases[] = {
      {"zlib cut in half", packed.substr(0, packed.size() / 2), cut},
      {"zlib without its checksum", packed.substr(0, packed.size() - 4), cut},
      {"zlib with half its checksum", packed.substr(0, packed.size() - 2), cut},
      {"zlib header alone", packed.substr(0, 2), cut},
      {"zlib with a wrong checksum", withByte(packed, 1, 0x55), check},
      {"one bit flipped in the data", WithABitFlippedThatStillInflates("Schreibtisch Eiche"), check},
      {"an invalid block type", std::string("\x78\x01\xFF\xFF\xFF\xFF", 6), damaged},
      {"text after a valid zlib header", "x^ text that starts like a zlib header", damaged},
      {"gzip cut in half", gzip.substr(0, gzip.size() / 2), cut},
      {"gzip cut inside its header", gzip.substr(0, 5), cut},
      {"gzip with a wrong CRC-32", withByte(gzip, 8, 0x01), check},
      {"gzip with a wrong length", withByte(gzip, 1, 0x01), check},
      {"bytes behind a whole stream", packed + "garbage", "weitere Bytes"},
      {"two gzip members", gzip + gzip, "weitere Bytes"},
  };
  for (const Case& c : cases) {
    try {
      const std::string taken = DecompressStream(c.stored);
      ADD_FAILURE() << c.name << ": taken as " << taken.size() << " bytes";
    } catch (const CompressionError& e) {
      EXPECT_EQ(e.Message().rfind("Auftragsdaten können nicht entpackt werden: ", 0), 0u)
          << c.name << ": " << e.Message();
      EXPECT_NE(e.Message().find(c.says), std::string::npos) << c.name << ": " << e.Message();
    }
  }
}

TEST(decompress_stream, gives_back_a_value_without_a_packed_header_unchanged) {
  const std::string cases[] = {
      std::string(),
      OrderLineText(3000),
      "POS=1;ART=4711\r\n",
      "\"@@DATADEF START@@\"\r\n",
      Deflate(OrderLineText(3000), -15),   // bare deflate data has no header
      std::string("\x78\x20\0\0\0\0", 6),  // asks for a preset dictionary
      std::string("\x78\x02", 2),          // not a multiple of 31
      std::string("\x88\x1C", 2),          // a window larger than 32 KiB
      std::string("\x1F\x8B", 2),          // gzip's magic without its method
      std::string("\x1F\x8B\x07\0\0\0\0\0\0\x03", 10),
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

// The bound holds to the byte, also where the stream ends in the window
// that carries it past the bound.
TEST(decompress_stream, the_bound_of_unpacked_data_holds_to_the_byte) {
  const struct {
    std::size_t size;
    bool unpacks;
  } cases[] = {
      {kMaxInflatedSize, true},
      {kMaxInflatedSize + 1, false},
      {kMaxInflatedSize + 65535, false},
      {kMaxInflatedSize + 65536, false},
  };
  for (const auto& c : cases) {
    const std::string packed = CompressStream(std::string(c.size, 'x'));
    bool unpacked = false;
    try {
      unpacked = DecompressStream(packed).size() == c.size;
    } catch (const CompressionError& e) {
      EXPECT_EQ(e.Message().rfind("Auftragsdaten sind zu umfangreich", 0), 0u) << e.Message();
    }
    EXPECT_EQ(unpacked, c.unpacks) << c.size;
  }
}

}  // namespace
}  // namespace vc

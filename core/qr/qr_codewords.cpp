#include "core/qr/qr_codewords.h"

#include <algorithm>

#include "core/qr/qr_tables.h"
#include "core/qr/reed_solomon.h"

namespace vc::qr {
namespace {

// Mode indicator of byte mode (Table 2).
constexpr unsigned kByteModeIndicator = 0b0100;
// The pad codewords that fill the data capacity, in turn (7.4.10).
constexpr std::uint8_t kPadCodewords[2] = {0xEC, 0x11};

// Appends bits most significant first; a started byte is filled from its
// high bit.
class BitWriter {
 public:
  void Put(unsigned value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
      if (size_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> (size_ % 8));
      ++size_;
    }
  }
  std::size_t Size() const { return size_; }
  // Whole bytes only: the caller has filled the last one.
  std::vector<std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t size_ = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodeDataCodewords(std::string_view bytes, int version,
                                              ErrorCorrection level) {
  const std::size_t capacityBits = static_cast<std::size_t>(DataCodewords(version, level)) * 8;
  BitWriter writer;
  writer.Put(kByteModeIndicator, 4);                                    // Table 2
  writer.Put(static_cast<unsigned>(bytes.size()), ByteCountBits(version));  // 7.4.5
  for (char c : bytes) writer.Put(static_cast<unsigned char>(c), 8);
  // The terminator is four zero bits, or fewer when the capacity ends
  // sooner (7.4.9); then zeros up to the next codeword (7.4.10).
  writer.Put(0, static_cast<int>(std::min<std::size_t>(4, capacityBits - writer.Size())));
  writer.Put(0, static_cast<int>((8 - writer.Size() % 8) % 8));
  std::vector<std::uint8_t> codewords = writer.Bytes();
  for (std::size_t i = 0; codewords.size() * 8 < capacityBits; ++i)
    codewords.push_back(kPadCodewords[i % 2]);
  return codewords;
}

std::vector<std::uint8_t> InterleaveWithErrorCorrection(const std::vector<std::uint8_t>& data,
                                                        int version, ErrorCorrection level) {
  const BlockLayout layout = BlocksOf(version, level);
  std::vector<std::vector<std::uint8_t>> dataBlocks, ecBlocks;
  std::size_t start = 0;
  for (int b = 0; b < layout.blocks; ++b) {
    const std::size_t length = static_cast<std::size_t>(layout.DataInBlock(b));
    dataBlocks.emplace_back(data.begin() + start, data.begin() + start + length);
    ecBlocks.push_back(ErrorCorrectionCodewords(dataBlocks.back(), layout.ecPerBlock));
    start += length;
  }
  std::vector<std::uint8_t> sequence;
  sequence.reserve(static_cast<std::size_t>(TotalCodewords(version)));
  for (int i = 0; i <= layout.shortBlockData; ++i)
    for (const std::vector<std::uint8_t>& block : dataBlocks)
      if (i < static_cast<int>(block.size())) sequence.push_back(block[i]);
  for (int i = 0; i < layout.ecPerBlock; ++i)
    for (const std::vector<std::uint8_t>& block : ecBlocks) sequence.push_back(block[i]);
  return sequence;
}

}  // namespace vc::qr

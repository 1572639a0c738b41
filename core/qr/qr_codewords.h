#pragma once
// The codeword sequence of a symbol: the bytes encoded in byte mode and
// padded to the version's data capacity (ISO/IEC 18004:2015, 7.4), then
// split into blocks, each given its error correction, and interleaved
// (7.5 and 7.6).
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/qr/qr_code.h"

namespace vc::qr {

// The data codewords: mode indicator 0100, the character count, the bytes,
// the terminator, zero bits to the byte boundary and the pad codewords 0xEC
// and 0x11 by turns up to DataCodewords(version, level). The bytes must fit
// (ByteCapacity); the caller has checked that.
std::vector<std::uint8_t> EncodeDataCodewords(std::string_view bytes, int version,
                                              ErrorCorrection level);

// The final sequence of TotalCodewords(version): the data codewords split
// into the blocks of Table 9, the first codeword of every block, then the
// second, and so on (a short block has none at the last place), then the
// error correction codewords in the same order.
std::vector<std::uint8_t> InterleaveWithErrorCorrection(const std::vector<std::uint8_t>& data,
                                                        int version, ErrorCorrection level);

}  // namespace vc::qr

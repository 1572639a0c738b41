#pragma once
// Compression of large exchange values on zlib.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/error.h"

namespace vc {

// Ten thousand order lines are about 1.5 MB of text; 64 MiB leaves room for
// any real order and stays far below what a 32-bit host can spare.
constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;

// What a compression or decompression that cannot be done throws. A value
// packed half way must not reach the host, and a value that is packed but
// damaged must not be taken as plain text or as what is left of it: either
// would cost the order.
class CompressionError : public Error { using Error::Error; };

// One zlib stream (level 1, window 15, memory level 9, default strategy:
// header 78 01). Throws CompressionError when zlib fails (out of memory).
std::string CompressStream(const std::string& source);
// Sees an unpacked value piece by piece, in order, before any of it is
// kept, and may throw to refuse it: a value beyond what the caller can take
// is then never held whole.
using UnpackCheck = std::function<void(std::string_view piece)>;

// A value that starts with a zlib header (two bytes: deflate, a window of
// at most 32 KiB, no preset dictionary, a multiple of 31) or a gzip header
// (1F 8B 08) is packed: it must be one whole stream, its check (Adler-32, or
// CRC-32 and length) must match, and it must end where the value ends.
// Anything else throws CompressionError with a message that says what is
// wrong: a damaged value must never become the order. A value without such
// a header is plain text and comes back unchanged. Also throws
// CompressionError for a value that inflates to more than kMaxInflatedSize
// bytes and when memory runs out; what the check throws passes on, and the
// check may have seen a part of a value that is refused later.
std::string DecompressStream(const std::string& source, const UnpackCheck& check = {});

}  // namespace vc

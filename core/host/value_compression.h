#pragma once
// Compression of large exchange values on zlib. Neither function throws.
#include <string>

namespace vc {

// One zlib stream (level 1, window 15, memory level 9, default strategy:
// header 78 01). On a zlib error the output keeps what was written so far.
std::string CompressStream(const std::string& source);
// Accepts a zlib stream, a gzip stream or bare deflate data; the trailer is
// not checked. Bytes that do not inflate (plain text, a stream cut before
// its last block, or a stream that would unpack to more than 64 MiB) come
// back unchanged.
std::string DecompressStream(const std::string& source);

}  // namespace vc

#pragma once
// The 6-bit text of the exchange table's blobs, at memory speed: the bits of
// the bytes, least significant first, cut into groups of six, each written
// as its value + 32. n bytes give (4n + 2) / 3 characters; k characters give
// 3k / 4 bytes, and leftover bits are dropped. "abc" -> "A)V8".
//
// The order lines of an order travel as one blob of up to a megabyte, so
// these run sixteen characters at a time where SSE2 is there and eight in a
// 64-bit word elsewhere. A character outside 32..95 is not refused: it
// counts with the low six bits of its code minus 32, like any other.
#include <cstddef>
#include <string>
#include <string_view>

namespace vc {

constexpr std::size_t BlobTextSize(std::size_t bytes) { return (4 * bytes + 2) / 3; }
constexpr std::size_t BlobBytesSize(std::size_t characters) {
  return characters / 4 * 3 + characters % 4 * 3 / 4;
}

// The text of bytes.
std::string EncodeBlobText(std::string_view bytes);
// The bytes of text.
std::string DecodeBlobText(std::string_view text);

// Appends the text of bytes in double quotes, every quote it holds doubled,
// as the table's text form writes a blob; the same bytes as
// AppendQuoted(out, EncodeBlobText(bytes)), without the text in between.
void AppendQuotedBlobText(std::string& out, std::string_view bytes);
// The room AppendQuotedBlobText first asks for, for a writer that reserves
// its whole text once; a text of more than one quote in sixteen characters
// asks for more on the way.
std::size_t QuotedBlobTextRoom(std::size_t bytes);

}  // namespace vc

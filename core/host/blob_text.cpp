#include "core/host/blob_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/base/byte_scan.h"

namespace vc {

namespace {

using byte_scan_detail::LoadWord;

// --------------------------------------------------------- one group ---

char SixBitChar(unsigned group) { return static_cast<char>((group & 0x3F) + 32); }

// (code - 32) mod 64 is the low six bits of code with bit 5 flipped, which
// is what lets a whole word or vector be mapped at once.
unsigned SixBitGroup(char c) { return (static_cast<unsigned char>(c) ^ 0x20u) & 0x3Fu; }

// Up to three bytes, as two, three or four characters.
std::size_t EncodeTail(char* out, const unsigned char* in, std::size_t n) {
  unsigned bits = 0;
  for (std::size_t i = 0; i < n; ++i) bits |= unsigned(in[i]) << (8 * i);
  const std::size_t characters = BlobTextSize(n);
  for (std::size_t g = 0; g < characters; ++g, bits >>= 6) out[g] = SixBitChar(bits);
  return characters;
}

// Up to four characters, as up to three bytes.
std::size_t DecodeTail(char* out, const char* in, std::size_t k) {
  unsigned bits = 0;
  for (std::size_t j = 0; j < k; ++j) bits |= SixBitGroup(in[j]) << (6 * j);
  const std::size_t bytes = BlobBytesSize(k);
  for (std::size_t o = 0; o < bytes; ++o, bits >>= 8) out[o] = static_cast<char>(bits);
  return bytes;
}

// ------------------------------------------------ eight in a 64-bit word ---

// Six bytes (the low 48 bits of word) as eight characters.
std::uint64_t EncodeWord(std::uint64_t word) {
  word &= 0xFFFFFFFFFFFFull;
  word = (word & 0xFFFFFFull) | (word << 8 & 0xFFFFFF00000000ull);
  word = (word & 0x00000FFF00000FFFull) | (word << 4 & 0x0FFF00000FFF0000ull);
  word = (word & 0x003F003F003F003Full) | (word << 2 & 0x3F003F003F003F00ull);
  return word + 0x2020202020202020ull;
}

// Eight characters as six bytes (the low 48 bits of the result).
std::uint64_t DecodeWord(std::uint64_t word) {
  word = (word ^ 0x2020202020202020ull) & 0x3F3F3F3F3F3F3F3Full;
  word = (word & 0x003F003F003F003Full) | (word >> 2 & 0x0FC00FC00FC00FC0ull);
  word = (word & 0x00000FFF00000FFFull) | (word >> 4 & 0x00FFF00000FFF000ull);
  return (word & 0xFFFFFFull) | (word >> 8 & 0xFFFFFF000000ull);
}

#if VC_BYTE_SCAN_SSE2

// ------------------------------------------------ sixteen with SSE2 -----

// Twelve bytes (read from in[0..14)) as sixteen characters: the same steps
// as EncodeWord in each 64-bit half.
__m128i EncodeVector(const unsigned char* in) {
  const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in));
  const __m128i hi = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 6));
  __m128i x = _mm_unpacklo_epi64(lo, hi);
  x = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi64x(0xFFFFFF)),
                   _mm_and_si128(_mm_slli_epi64(x, 8), _mm_set1_epi64x(0xFFFFFF00000000ll)));
  x = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi32(0xFFF)),
                   _mm_and_si128(_mm_slli_epi32(x, 4), _mm_set1_epi32(0x0FFF0000)));
  x = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi16(0x3F)),
                   _mm_and_si128(_mm_slli_epi16(x, 2), _mm_set1_epi16(0x3F00)));
  return _mm_add_epi8(x, _mm_set1_epi8(32));
}

// Sixteen characters as twelve bytes, written to out[0..14).
void DecodeVector(char* out, const char* in) {
  __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  x = _mm_and_si128(_mm_xor_si128(x, _mm_set1_epi8(0x20)), _mm_set1_epi8(0x3F));
  // Pairs of groups into 12 bits, pairs of those into 24 (multiply-add by
  // 1 and 4096), pairs of those into the 48 bits of each half.
  x = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi16(0xFF)),
                   _mm_slli_epi16(_mm_srli_epi16(x, 8), 6));
  x = _mm_madd_epi16(x, _mm_set1_epi32(0x10000001));
  x = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi64x(0xFFFFFFFF)),
                   _mm_and_si128(_mm_srli_epi64(x, 8), _mm_set1_epi64x(0xFFFFFF000000ll)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), x);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 6), _mm_unpackhi_epi64(x, x));
}

#endif

// Writes the characters of chunk (width of them) to out with every quote
// doubled; returns how many were written.
std::size_t CopyDoublingQuotes(char* out, const char* chunk, std::size_t width) {
  std::size_t o = 0;
  for (std::size_t i = 0; i < width; ++i) {
    out[o++] = chunk[i];
    if (chunk[i] == '"') out[o++] = '"';
  }
  return o;
}

#if VC_BYTE_SCAN_SSE2
// Writes the sixteen characters of text to out with the quotes flagged in
// quotes doubled, a block per quote instead of a byte at a time; may write
// up to 15 bytes past what it returns.
char* StoreDoublingQuotes(char* out, __m128i text, unsigned quotes) {
  char chunk[32];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(chunk), text);
  unsigned from = 0;
  for (; quotes; quotes &= quotes - 1) {
    const unsigned quote = static_cast<unsigned>(__builtin_ctz(quotes));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + from)));
    out += quote + 1 - from;
    *out++ = '"';
    from = quote + 1;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + from)));
  return out + (16 - from);
}
#endif

// The text of in[0..n) with quotes doubled, into out, which has room for
// twice BlobTextSize(n) + 16; returns its length.
std::size_t WriteQuotedBlobText(char* out, const unsigned char* in, std::size_t n) {
  char* const start = out;
  std::size_t i = 0;
#if VC_BYTE_SCAN_SSE2
  for (; n - i >= 14; i += 12) {
    const __m128i text = EncodeVector(in + i);
    const int quotes = _mm_movemask_epi8(_mm_cmpeq_epi8(text, _mm_set1_epi8('"')));
    if (quotes == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), text);
      out += 16;
    } else {
      out = StoreDoublingQuotes(out, text, static_cast<unsigned>(quotes));
    }
  }
#endif
  for (; n - i >= 8; i += 6) {
    const std::uint64_t text = EncodeWord(LoadWord(reinterpret_cast<const char*>(in + i)));
    if (byte_scan_detail::MatchBits(text, '"') == 0) {
      std::memcpy(out, &text, 8);
      out += 8;
    } else {
      char chunk[8];
      std::memcpy(chunk, &text, 8);
      out += CopyDoublingQuotes(out, chunk, 8);
    }
  }
  for (; i < n; i += 3) {
    char chunk[4];
    const std::size_t width = EncodeTail(chunk, in + i, std::min<std::size_t>(3, n - i));
    out += CopyDoublingQuotes(out, chunk, width);
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace

std::string EncodeBlobText(std::string_view bytes) {
  std::string text(BlobTextSize(bytes.size()) + 8, '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  char* out = &text[0];
  std::size_t i = 0;
  for (; n - i >= 8; i += 6, out += 8) {
    const std::uint64_t word = EncodeWord(LoadWord(bytes.data() + i));
    std::memcpy(out, &word, 8);
  }
  for (; i < n; i += 3) out += EncodeTail(out, in + i, std::min<std::size_t>(3, n - i));
  text.resize(BlobTextSize(n));
  return text;
}

std::string DecodeBlobText(std::string_view text) {
  const std::size_t k = text.size();
  std::string bytes(BlobBytesSize(k), '\0');
  const char* in = text.data();
  char* out = &bytes[0];
  std::size_t i = 0;
  // The wide steps write two bytes past their six or twelve, so they stop
  // while at least four characters (three bytes of room) follow.
#if VC_BYTE_SCAN_SSE2
  for (; k - i >= 20; i += 16, out += 12) DecodeVector(out, in + i);
#endif
  for (; k - i >= 12; i += 8, out += 6) {
    const std::uint64_t word = DecodeWord(LoadWord(in + i));
    std::memcpy(out, &word, 8);
  }
  for (; i < k; i += 4) out += DecodeTail(out, in + i, std::min<std::size_t>(4, k - i));
  return bytes;
}

// Pieces of whole groups (a multiple of three bytes), so that the room for
// the worst case, every character a quote, is asked for a piece at a time
// and the text is sized about once.
constexpr std::size_t kPiece = 3 * 4096;

std::size_t QuotedBlobTextRoom(std::size_t bytes) {
  return std::max(BlobTextSize(bytes) + BlobTextSize(bytes) / 16 + 2,
                  2 * BlobTextSize(std::min(bytes, kPiece)) + 18);
}

void AppendQuotedBlobText(std::string& out, std::string_view bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t used = out.size();
  out.resize(used + QuotedBlobTextRoom(n));
  out[used++] = '"';
  for (std::size_t i = 0; i < n; i += kPiece) {
    const std::size_t piece = std::min(kPiece, n - i);
    const std::size_t room = 2 * BlobTextSize(piece) + 16;
    if (out.size() - used < room) out.resize(std::max(out.size() + out.size() / 2, used + room));
    used += WriteQuotedBlobText(&out[used], in + i, piece);
  }
  out.resize(used + 1);
  out[used] = '"';
}

}  // namespace vc

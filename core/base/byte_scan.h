#pragma once
// Scans for a few byte values many bytes at a time: sixteen with SSE2 where
// the compiler may use it (every x86-64 build), eight in a 64-bit word
// elsewhere (the 32-bit module), the last few one by one. The readers of the
// wire formats use them on the whole map, so branching on every byte would
// be their largest cost.
//
// Every function reads only [p, end) and returns a pointer into it, or end.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define VC_BYTE_SCAN_SSE2 1
#endif

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the word scans take the first byte as the lowest"
#endif

namespace vc {

namespace byte_scan_detail {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

inline std::uint64_t LoadWord(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The high bit of every byte of word that equals c. A byte above a true
// match may be flagged too (the borrow runs upwards), so only the lowest
// flag is exact, and that is the only one used.
inline std::uint64_t MatchBits(std::uint64_t word, unsigned char c) {
  const std::uint64_t x = word ^ (kOnes * c);
  return (x - kOnes) & ~x & kHighs;
}

inline std::size_t LowestFlaggedByte(std::uint64_t bits) {
  return static_cast<std::size_t>(__builtin_ctzll(bits)) / 8;
}

}  // namespace byte_scan_detail

// The first byte equal to a, b, c or d (give a value twice for fewer).
inline const char* FindAnyOf(const char* p, const char* end, char a, char b, char c, char d) {
  using namespace byte_scan_detail;
#if VC_BYTE_SCAN_SSE2
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
  const __m128i vc = _mm_set1_epi8(c), vd = _mm_set1_epi8(d);
  for (; end - p >= 16; p += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                     _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, vd)));
    if (const int bits = _mm_movemask_epi8(hit)) return p + __builtin_ctz(static_cast<unsigned>(bits));
  }
#endif
  for (; end - p >= 8; p += 8) {
    const std::uint64_t word = LoadWord(p);
    const std::uint64_t hit = MatchBits(word, static_cast<unsigned char>(a)) |
                              MatchBits(word, static_cast<unsigned char>(b)) |
                              MatchBits(word, static_cast<unsigned char>(c)) |
                              MatchBits(word, static_cast<unsigned char>(d));
    if (hit) return p + LowestFlaggedByte(hit);
  }
  for (; p != end; ++p)
    if (*p == a || *p == b || *p == c || *p == d) return p;
  return end;
}

// The first quote, NUL, CR or LF, as FindAnyOf finds it, with the bytes
// before it copied to out: the inside of a quoted field. Whole blocks are
// stored before they are looked at, so up to 15 bytes past the copy are
// written: out needs room for (end - p) + 16 bytes.
inline const char* CopyUntilQuoteOrLineBreak(const char* p, const char* end, char* out) {
  using namespace byte_scan_detail;
#if VC_BYTE_SCAN_SSE2
  // One test for "13 or less" stands for the three breaks, so a block costs
  // five steps instead of eight; only a block it flags is looked at exactly.
  const __m128i quote = _mm_set1_epi8('"'), thirteen = _mm_set1_epi8(13);
  const __m128i nul = _mm_setzero_si128(), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  auto flagged = [&](__m128i x) {
    return _mm_or_si128(_mm_cmpeq_epi8(x, quote),
                        _mm_cmpeq_epi8(_mm_max_epu8(x, thirteen), thirteen));
  };
  // Two blocks per step while no byte is flagged.
  for (; end - p >= 32; p += 32, out += 32) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), y);
    if (_mm_movemask_epi8(_mm_or_si128(flagged(x), flagged(y))) != 0) break;
  }
  for (; end - p >= 16; p += 16, out += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
    if (_mm_movemask_epi8(flagged(x)) == 0) continue;
    const __m128i quotes = _mm_cmpeq_epi8(x, quote);
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(x, nul),
                                        _mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)));
    if (const int bits = _mm_movemask_epi8(_mm_or_si128(quotes, breaks)))
      return p + __builtin_ctz(static_cast<unsigned>(bits));
  }
#endif
  for (; end - p >= 8; p += 8, out += 8) {
    const std::uint64_t word = LoadWord(p);
    std::memcpy(out, &word, sizeof word);
    const std::uint64_t hit = MatchBits(word, '"') | MatchBits(word, '\0') |
                              MatchBits(word, '\r') | MatchBits(word, '\n');
    if (hit) return p + LowestFlaggedByte(hit);
  }
  for (; p != end; ++p, ++out) {
    if (*p == '"' || *p == '\0' || *p == '\r' || *p == '\n') return p;
    *out = *p;
  }
  return end;
}

// The first NUL, CR or LF: the end of a line of either wire format.
inline const char* FindLineBreak(const char* p, const char* end) {
  return FindAnyOf(p, end, '\0', '\r', '\n', '\0');
}

// The first byte that is not NUL, CR or LF. Runs of NUL (the padding of a
// map) pass a block at a time; the CR LF between lines is short anyway.
inline const char* SkipLineBreaks(const char* p, const char* end) {
  using namespace byte_scan_detail;
  for (;; ++p) {
#if VC_BYTE_SCAN_SSE2
    const __m128i zero = _mm_setzero_si128();
    for (; end - p >= 16; p += 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(x, zero)) != 0xFFFF) break;
    }
#endif
    for (; end - p >= 8 && LoadWord(p) == 0; p += 8) {
    }
    if (p == end || (*p != '\0' && *p != '\r' && *p != '\n')) return p;
  }
}

}  // namespace vc

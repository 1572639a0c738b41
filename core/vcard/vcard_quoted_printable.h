#pragma once
// Quoted-printable (RFC 2045) as vCard 2.1 writers use it for values.
#include <string>
#include <string_view>

namespace vc {

// "=" and two hexadecimal digits (either letter case) become that byte; a
// "=" at the very end, or before a line end, is a soft line break and goes;
// any other "=" stays as it is.
std::string DecodeQuotedPrintable(std::string_view encoded);

// Walks the encoded text once, as DecodeQuotedPrintable decodes it:
// encodedBytes receives each run of bytes that came from "=XX" in a row,
// plainText each stretch of text that stood as it is, in order; each as a
// std::string_view. A template: it runs for every quoted-printable line of
// an address book, and the calls inline.
template <class EncodedBytes, class PlainText>
void WalkQuotedPrintable(std::string_view encoded, EncodedBytes&& encodedBytes, PlainText&& plainText);

// The character set that encoded bytes are taken in.
enum class EncodedCharset { Latin1, Utf8, Windows1252 };

// As above, with the decoded bytes brought into the ANSI code page from the
// given character set. Bytes that stood in the text unencoded are already in
// the code page and stay as they are.
std::string DecodeQuotedPrintableToAnsi(std::string_view encoded, EncodedCharset charset);
// utf8: EncodedCharset::Utf8, else EncodedCharset::Latin1.
std::string DecodeQuotedPrintableToAnsi(std::string_view encoded, bool utf8);

// The card line itself when its parameters do not declare quoted-printable;
// otherwise the line with its value decoded into the ANSI code page (UTF-8
// with CHARSET=UTF-8, Windows-1252 with that charset or an alias of it, else
// ISO-8859-1). Name and parameters stay as written: decoded, the "=FA" of
// "TYPE=FAX" would turn into a byte.
std::string DecodeQuotedPrintableLine(const std::string& line);

namespace quoted_printable_detail {

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Length of the line end that makes a "=" a soft line break: 0 at the end of
// the text, npos when text goes on without a line end.
inline std::size_t SoftBreakLength(std::string_view rest) {
  if (rest.empty()) return 0;
  if (rest.substr(0, 2) == "\r\n") return 2;
  if (rest[0] == '\r' || rest[0] == '\n') return 1;
  return std::string_view::npos;
}

}  // namespace quoted_printable_detail

template <class EncodedBytes, class PlainText>
void WalkQuotedPrintable(std::string_view encoded, EncodedBytes&& encodedBytes, PlainText&& plainText) {
  using quoted_printable_detail::HexDigit;
  using quoted_printable_detail::SoftBreakLength;
  // Runs of a few bytes (an umlaut is two) stay in place; a longer one goes
  // on in `longRun`.
  char shortRun[16];
  std::size_t shortSize = 0;
  std::string longRun;
  auto addToRun = [&](char byte) {
    if (longRun.empty() && shortSize < sizeof shortRun) {
      shortRun[shortSize++] = byte;
      return;
    }
    if (longRun.empty()) longRun.assign(shortRun, shortSize);
    longRun += byte;
  };
  auto flushRun = [&] {
    if (!longRun.empty())
      encodedBytes(std::string_view(longRun));
    else if (shortSize > 0)
      encodedBytes(std::string_view(shortRun, shortSize));
    longRun.clear();
    shortSize = 0;
  };
  std::size_t plainStart = 0, i = 0;
  auto flushPlain = [&](std::size_t end) {
    if (end > plainStart) plainText(encoded.substr(plainStart, end - plainStart));
  };
  while (i < encoded.size()) {
    if (encoded[i] == '=') {
      const int high = i + 1 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
      const int low = i + 2 < encoded.size() ? HexDigit(encoded[i + 2]) : -1;
      if (high >= 0 && low >= 0) {
        flushPlain(i);
        addToRun(char(high * 16 + low));
        i += 3;
        plainStart = i;
        continue;
      }
      const std::size_t breakLength = SoftBreakLength(encoded.substr(i + 1));
      if (breakLength != std::string_view::npos) {
        flushPlain(i);
        i += 1 + breakLength;
        plainStart = i;
        continue;
      }
    }
    flushRun();
    ++i;
  }
  flushRun();
  flushPlain(encoded.size());
}

}  // namespace vc

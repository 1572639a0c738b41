#include "core/vcard/vcard_quoted_printable.h"

#include "core/vcard/vcard_charset.h"
#include "core/vcard/vcard_property.h"

namespace vc {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Length of the line end that makes a "=" a soft line break: 0 at the end of
// the text, npos when text goes on without a line end.
std::size_t SoftBreakLength(std::string_view rest) {
  if (rest.empty()) return 0;
  if (rest.substr(0, 2) == "\r\n") return 2;
  if (rest[0] == '\r' || rest[0] == '\n') return 1;
  return std::string_view::npos;
}

}  // namespace

void WalkQuotedPrintable(std::string_view encoded, const QuotedPrintableSink& encodedBytes,
                         const QuotedPrintableSink& plainText) {
  std::string run;
  std::size_t plainStart = 0, i = 0;
  auto flushPlain = [&](std::size_t end) {
    if (end > plainStart) plainText(encoded.substr(plainStart, end - plainStart));
  };
  while (i < encoded.size()) {
    if (encoded[i] == '=') {
      int high = i + 1 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
      int low = i + 2 < encoded.size() ? HexDigit(encoded[i + 2]) : -1;
      if (high >= 0 && low >= 0) {
        flushPlain(i);
        run += char(high * 16 + low);
        i += 3;
        plainStart = i;
        continue;
      }
      std::size_t breakLength = SoftBreakLength(encoded.substr(i + 1));
      if (breakLength != std::string_view::npos) {
        flushPlain(i);
        i += 1 + breakLength;
        plainStart = i;
        continue;
      }
    }
    if (!run.empty()) {
      encodedBytes(run);
      run.clear();
    }
    ++i;
  }
  if (!run.empty()) encodedBytes(run);
  flushPlain(encoded.size());
}

std::string DecodeQuotedPrintable(std::string_view encoded) {
  std::string out;
  out.reserve(encoded.size());
  auto append = [&out](std::string_view bytes) { out.append(bytes); };
  WalkQuotedPrintable(encoded, append, append);
  return out;
}

std::string DecodeQuotedPrintableToAnsi(std::string_view encoded, EncodedCharset charset) {
  std::string out;
  out.reserve(encoded.size());
  // A UTF-8 sequence holds no ASCII byte, so a run of "=XX" never shares a
  // character with the plain text around it.
  WalkQuotedPrintable(
      encoded,
      [&out, charset](std::string_view bytes) {
        switch (charset) {
          case EncodedCharset::Utf8:
            out += Utf8ToAnsi(bytes);
            return;
          case EncodedCharset::Windows1252:
            out += Windows1252ToAnsi(bytes);
            return;
          case EncodedCharset::Latin1:
            break;
        }
        out += Latin1ToAnsi(bytes);
      },
      [&out](std::string_view text) { out.append(text); });
  return out;
}

std::string DecodeQuotedPrintableToAnsi(std::string_view encoded, bool utf8) {
  return DecodeQuotedPrintableToAnsi(encoded, utf8 ? EncodedCharset::Utf8 : EncodedCharset::Latin1);
}

std::string DecodeQuotedPrintableLine(const std::string& line) {
  const CardProperty property = ParseCardProperty(line);
  if (!property.hasValue || !IsQuotedPrintable(property)) return line;
  const std::size_t valueStart = std::size_t(property.value.data() - line.data());
  const EncodedCharset charset = DeclaresUtf8(property)          ? EncodedCharset::Utf8
                                 : DeclaresWindows1252(property) ? EncodedCharset::Windows1252
                                                                 : EncodedCharset::Latin1;
  return line.substr(0, valueStart) + DecodeQuotedPrintableToAnsi(property.value, charset);
}

}  // namespace vc

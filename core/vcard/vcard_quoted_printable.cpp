#include "core/vcard/vcard_quoted_printable.h"

#include "core/vcard/vcard_charset.h"
#include "core/vcard/vcard_property.h"

namespace vc {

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

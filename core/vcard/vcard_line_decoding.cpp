#include "core/vcard/vcard_line_decoding.h"

#include <optional>

#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_charset.h"
#include "core/vcard/vcard_property.h"
#include "core/vcard/vcard_quoted_printable.h"
#include "core/vcard/vcard_transliteration.h"

namespace vc {

namespace {

constexpr unsigned kUtf8 = 65001;
constexpr unsigned kWindows1252 = 1252;

bool IsPlainAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::u16string Latin1ToWide(std::string_view bytes) {
  std::u16string wide;
  wide.reserve(bytes.size());
  for (char c : bytes) wide += char16_t(static_cast<unsigned char>(c));
  return wide;
}

std::u16string Windows1252ToWide(std::string_view bytes) {
  std::u16string wide;
  wide.reserve(bytes.size());
  for (char c : bytes) wide += Cp1252ToUnicode(static_cast<unsigned char>(c));
  return wide;
}

// Bytes in a code page; nullopt when the system cannot convert from it.
std::optional<std::u16string> CodePageText(unsigned codePage, std::string_view bytes) {
  if (codePage == kUtf8) return Utf8ToUtf16(std::string(bytes));
  if (codePage == kWindows1252) return Windows1252ToWide(bytes);
  std::u16string wide;
  if (!CurrentPlatform().CodePageToWide(codePage, bytes, wide)) return std::nullopt;
  return wide;
}

// Text as the card's encoding has it.
std::u16string CardText(std::string_view bytes, CardEncoding encoding) {
  if (encoding == CardEncoding::Ansi) return CurrentPlatform().AnsiToWide(std::string(bytes));
  return Utf8ToUtf16(std::string(bytes));
}

std::u16string DecodedValue(std::string_view value, const CardProperty& property,
                            unsigned codePage, CardEncoding encoding) {
  if (IsQuotedPrintable(property)) {
    std::u16string wide;
    WalkQuotedPrintable(
        value,
        [&](std::string_view bytes) {
          std::optional<std::u16string> text;
          if (codePage != 0) text = CodePageText(codePage, bytes);
          wide += text ? *text : Latin1ToWide(bytes);
        },
        [&](std::string_view text) { wide += CardText(text, encoding); });
    return wide;
  }
  if (codePage == kUtf8 && IsValidUtf8(std::string(value))) return Utf8ToUtf16(std::string(value));
  // A value that is valid UTF-8 in a UTF-8 card is UTF-8, whatever its
  // CHARSET claims.
  const bool utf8Anyway = encoding == CardEncoding::Utf8 && HoldsUtf8MultiByte(value);
  if (codePage != 0 && codePage != kUtf8 && encoding != CardEncoding::Unicode && !utf8Anyway)
    if (std::optional<std::u16string> text = CodePageText(codePage, value)) return *text;
  return CardText(value, encoding);
}

}  // namespace

void DecodeCardLines(std::vector<std::string>& lines, CardEncoding encoding) {
  std::vector<std::optional<std::u16string>> decoded(lines.size());
  CyrillicTableChoice cyrillic;
  bool anyDecoded = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const CardProperty property = ParseCardProperty(line);
    const bool quotedPrintable = property.hasValue && IsQuotedPrintable(property);
    if (!quotedPrintable && IsPlainAscii(line)) continue;
    const unsigned codePage = CodePageOfCharset(DeclaredCharset(property.parameters));
    if (!quotedPrintable && encoding == CardEncoding::Ansi &&
        (codePage == 0 || codePage == kWindows1252))
      continue;  // already ANSI
    if (!property.hasValue) {
      decoded[i] = CardText(line, encoding);
    } else {
      const std::size_t valueStart = std::size_t(property.value.data() - line.data());
      decoded[i] = CardText(std::string_view(line).substr(0, valueStart), encoding) +
                   DecodedValue(property.value, property, codePage, encoding);
    }
    cyrillic.Add(*decoded[i]);
    anyDecoded = true;
  }
  if (!anyDecoded) return;
  const CyrillicTable table = cyrillic.Table();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (decoded[i]) lines[i] = CurrentPlatform().WideToAnsi(TransliterateText(*decoded[i], table));
}

}  // namespace vc

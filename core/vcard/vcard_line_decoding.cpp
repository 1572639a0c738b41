#include "core/vcard/vcard_line_decoding.h"

#include <cstdint>
#include <cstring>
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

// Appends bytes in a code page; false when the system cannot convert from
// it.
bool AppendCodePageText(unsigned codePage, std::string_view bytes, std::u16string& out) {
  if (codePage == kUtf8) {
    AppendUtf8AsUtf16(bytes, out);
  } else if (codePage == kWindows1252) {
    for (char c : bytes) out += Cp1252ToUnicode(static_cast<unsigned char>(c));
  } else {
    std::u16string wide;
    if (!CurrentPlatform().CodePageToWide(codePage, bytes, wide)) return false;
    out += wide;
  }
  return true;
}

// Appends text as the card's encoding has it. ASCII is the same in every
// one, and most of a card is ASCII.
void AppendCardText(std::string_view bytes, CardEncoding encoding, std::u16string& out) {
  if (IsPlainAscii(bytes))
    out.append(bytes.begin(), bytes.end());
  else if (encoding == CardEncoding::Ansi)
    out += CurrentPlatform().AnsiToWide(std::string(bytes));
  else
    AppendUtf8AsUtf16(bytes, out);
}

void AppendDecodedValue(std::string_view value, bool quotedPrintable, unsigned codePage,
                        CardEncoding encoding, std::u16string& out) {
  if (quotedPrintable) {
    WalkQuotedPrintable(
        value,
        [&](std::string_view bytes) {
          if (codePage != 0 && AppendCodePageText(codePage, bytes, out)) return;
          for (char c : bytes) out += char16_t(static_cast<unsigned char>(c));  // ISO-8859-1
        },
        [&](std::string_view text) { AppendCardText(text, encoding, out); });
    return;
  }
  if (codePage == kUtf8 && IsValidUtf8(std::string(value))) return AppendUtf8AsUtf16(value, out);
  // A value that is valid UTF-8 in a UTF-8 card is UTF-8, whatever its
  // CHARSET claims.
  const bool utf8Anyway = encoding == CardEncoding::Utf8 && HoldsUtf8MultiByte(value);
  if (codePage != 0 && codePage != kUtf8 && encoding != CardEncoding::Unicode && !utf8Anyway) {
    const std::size_t before = out.size();
    if (AppendCodePageText(codePage, value, out)) return;
    out.resize(before);
  }
  AppendCardText(value, encoding, out);
}

// Appends UTF-8 bytes as Windows-1252; false at an invalid sequence or a
// character the code page lacks.
bool AppendUtf8AsWindows1252(std::string_view bytes, std::string& out) {
  // Umlauts and ß, as a German phone encodes them: two bytes for a character
  // of U+00A0..U+00FF, which Windows-1252 holds as the same byte.
  const std::size_t before = out.size();
  std::size_t at = 0;
  for (; at + 1 < bytes.size(); at += 2) {
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    const unsigned char trail = static_cast<unsigned char>(bytes[at + 1]);
    if ((lead != 0xC2 && lead != 0xC3) || (trail & 0xC0) != 0x80) break;
    const unsigned character = (unsigned(lead & 0x1F) << 6) | (trail & 0x3F);
    if (character < 0xA0) break;
    out += char(character);
  }
  if (at == bytes.size()) return true;
  out.resize(before);
  std::u16string wide;
  AppendUtf8AsUtf16(bytes, wide);
  for (const char16_t unit : wide) {
    // U+FFFD stands for an invalid sequence; a surrogate for a character
    // beyond the code page.
    const int byte = unit == 0xFFFD ? -1 : Cp1252ByteOf(unit);
    if (byte < 0) return false;
    out += char(byte);
  }
  return true;
}

// A quoted-printable UTF-8 value (the common line of a phone's vCard 2.1)
// straight into Windows-1252 where that gives what the way through UTF-16
// gives: the ANSI code page is Windows-1252, the text that stood unencoded is
// ASCII, and the code page has every encoded character, so nothing is
// transliterated and no Cyrillic takes part in the card's table. False
// otherwise, `out` then unspecified.
bool DecodeUtf8QuotedPrintableToWindows1252(std::string_view value, std::string& out) {
  bool ok = true;
  WalkQuotedPrintable(
      value, [&](std::string_view bytes) { ok = ok && AppendUtf8AsWindows1252(bytes, out); },
      [&](std::string_view text) {
        ok = ok && IsPlainAscii(text);
        if (ok) out.append(text);
      });
  return ok;
}

// Plain ASCII without a "Q" anywhere: such a line declares no
// quoted-printable and stays as it is, as most lines of a card do. Told
// eight bytes at a time, without taking the line apart.
bool StaysAsWritten(std::string_view line) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  // Whether a byte of the word is `byte` (the word's bytes all below 0x80).
  auto holds = [](std::uint64_t word, unsigned char byte) {
    const std::uint64_t zeroWhereEqual = word ^ (kOnes * byte);
    return ((zeroWhereEqual - kOnes) & ~zeroWhereEqual & kHighBits) != 0;
  };
  std::size_t i = 0;
  for (; i + 8 <= line.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + i, sizeof word);
    if ((word & kHighBits) != 0 || holds(word, 'Q') || holds(word, 'q')) return false;
  }
  for (; i < line.size(); ++i)
    if ((static_cast<unsigned char>(line[i]) & 0x80) != 0 || line[i] == 'Q' || line[i] == 'q') return false;
  return true;
}

}  // namespace

void DecodeCardLines(std::vector<std::string>& lines, CardEncoding encoding) {
  // The lines that need more than their bytes, by index; most cards of a
  // German address book have none, or only quoted-printable umlauts.
  struct Decoded {
    std::size_t line;
    std::u16string text;
    bool needsTransliteration;
  };
  std::vector<Decoded> decoded;
  CyrillicTableChoice cyrillic;
  std::optional<bool> ansiIsWindows1252;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (StaysAsWritten(line)) continue;
    const CardProperty property = ParseCardProperty(line);
    const ValueEncoding declared = DeclaredValueEncoding(property.parameters);
    const bool quotedPrintable = property.hasValue && declared.quotedPrintable;
    if (!quotedPrintable && IsPlainAscii(line)) continue;
    const unsigned codePage = CodePageOfCharset(declared.charset);
    const std::size_t valueStart =
        property.hasValue ? std::size_t(property.value.data() - line.data()) : line.size();
    if (quotedPrintable && codePage == kUtf8) {
      if (!ansiIsWindows1252) ansiIsWindows1252 = CurrentPlatform().AnsiCodePage() == kWindows1252;
      std::string ansi;
      ansi.reserve(line.size());
      ansi.assign(line, 0, valueStart);
      if (*ansiIsWindows1252 && IsPlainAscii(ansi) &&
          DecodeUtf8QuotedPrintableToWindows1252(property.value, ansi)) {
        lines[i] = std::move(ansi);
        continue;
      }
    }
    if (!quotedPrintable && encoding == CardEncoding::Ansi &&
        (codePage == 0 || codePage == kWindows1252))
      continue;  // already ANSI
    std::u16string text;
    text.reserve(line.size());
    if (!property.hasValue) {
      AppendCardText(line, encoding, text);
    } else {
      AppendCardText(std::string_view(line).substr(0, valueStart), encoding, text);
      AppendDecodedValue(property.value, quotedPrintable, codePage, encoding, text);
    }
    // Text the code page holds whole has no Cyrillic to choose a table by.
    const bool needsTransliteration = NeedsTransliteration(text);
    if (needsTransliteration) cyrillic.Add(text);
    decoded.push_back(Decoded{i, std::move(text), needsTransliteration});
  }
  if (decoded.empty()) return;
  const CyrillicTable table = cyrillic.Table();
  for (const Decoded& d : decoded) {
    if (d.needsTransliteration)
      lines[d.line] = CurrentPlatform().WideToAnsi(TransliterateText(d.text, table));
    else
      lines[d.line] = CurrentPlatform().WideToAnsi(d.text);
  }
}

}  // namespace vc

/*
 * Turns the given bytes into clean UTF-8 and keeps a map from each clean byte back to its source
 * offset; it also supplies the small text helpers used on that clean text. MakeCleanText decodes
 * each sequence with DecodeAt and falls back to Windows-1252 for a byte that starts none. It then
 * normalises line ends, blanks and controls, drops invisible characters, and re-encodes with
 * AppendUtf8. SplitLines, Words and Trim return ranges into that text. Fold and StartsWithCapital
 * read its bytes without a locale, and FieldText turns a piece into the address lines' code page.
 */
#include "core/text_address/text_address_chars.h"

#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_transliteration.h"

namespace vc::textaddr {

namespace {

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when
// the byte starts no valid sequence (overlong forms and surrogates count as
// invalid, as the card reader counts them).
std::size_t DecodeAt(std::string_view s, std::size_t i, char32_t& cp) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  std::size_t n = 0;
  char32_t min = 0;
  // C0 and C1 are left out as lead bytes since they could only start overlong two-byte forms; F5
  // and above would go beyond 0x10FFFF.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    cp = b & 0x1F;
    min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    cp = b & 0x0F;
    min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    cp = b & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the input's end is invalid, so its lead byte goes to the Windows-1252
  // fallback.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // min rejects overlong forms. Example E2 82 AC: cp is 2, then 0x82, then 0x20AC, which is at
  // least 0x800, so 3 is returned.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Encodes in the fewest bytes, the inverse of DecodeAt: 0x20AC gives E2 82 AC.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsWideBlank(char32_t cp) {
  return cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000 || cp == 0x1680;
}

bool IsInvisible(char32_t cp) {
  return cp == 0xAD || (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 || cp == 0xFEFF;
}

}  // namespace

// The range is clamped to the clean text first. The end maps to the source offset of the next
// clean character, or the input's size, so the result spans the whole original sequences. That
// includes a CR LF pair or invisible characters dropped before that character.
Range CleanText::SourceOf(Range r) const {
  if (r.end > text.size()) r.end = text.size();
  if (r.begin > r.end) r.begin = r.end;
  return Range{source[r.begin], source[r.end]};
}

CleanText MakeCleanText(std::string_view bytes) {
  CleanText clean;
  clean.text.reserve(bytes.size());
  clean.source.reserve(bytes.size() + 1);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t at = i;
    char32_t cp = 0;
    std::size_t n = DecodeAt(bytes, i, cp);
    // The byte alone is taken as a Windows-1252 character, and decoding resumes at the next byte.
    if (n == 0) {
      cp = Cp1252ToUnicode(static_cast<unsigned char>(bytes[i]));
      n = 1;
    }
    i += n;
    // A CR LF pair and a lone CR both become one LF.
    if (cp == '\r') {
      if (i < bytes.size() && bytes[i] == '\n') ++i;
      cp = '\n';
    } else if (cp == 0x2028 || cp == 0x2029 || cp == 0x85 || cp == 0x0B || cp == 0x0C) {
      cp = '\n';
    } else if (IsWideBlank(cp) || (cp < 0x20 && cp != '\n' && cp != '\t') || cp == 0x7F ||
               (cp >= 0x80 && cp < 0xA0)) {
      // Control characters other than LF and tab, DEL and the C1 range 0x80..0x9F all become a
      // blank.
      cp = ' ';
    } else if (IsInvisible(cp)) {
      // Nothing is appended, so the character gets no source entry; its bytes fall inside the
      // preceding range's mapped end.
      continue;
    }
    const std::size_t before = clean.text.size();
    AppendUtf8(cp, clean.text);
    // Every byte of the re-encoded character points to the offset where its source sequence began.
    // Example: "a\r\nb" gives clean "a\nb" with source 0, 1, 3 and the end entry 4.
    clean.source.insert(clean.source.end(), clean.text.size() - before,
                        static_cast<std::uint32_t>(at));
  }
  // The extra end entry lets SourceOf map a range that ends at the text's end.
  clean.source.push_back(static_cast<std::uint32_t>(bytes.size()));
  return clean;
}

std::vector<Range> SplitLines(const std::string& text) {
  std::vector<Range> lines;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) {
      // A final LF gives no empty last line, and an empty text gives no lines. Example: "a\n\nb\n"
      // gives [0,1), [2,2) and [3,4).
      if (begin < text.size()) lines.push_back(Range{begin, text.size()});
      break;
    }
    lines.push_back(Range{begin, end});
    begin = end + 1;
  }
  return lines;
}

std::string Fold(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const unsigned char d = static_cast<unsigned char>(out[i + 1]);
      // À..Þ without × (0x97) and ß stays.
      if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return out;
}

bool StartsWithCapital(std::string_view word) {
  if (word.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(word[0]);
  if (c >= 'A' && c <= 'Z') return true;
  if (c < 0x80) return false;
  if (c == 0xC3 && word.size() > 1) {
    const unsigned char d = static_cast<unsigned char>(word[1]);
    return d >= 0x80 && d <= 0x9E && d != 0x97;
  }
  if (c == 0xC2) return false;  // signs and marks of Latin-1
  if (c == 0xC4 || c == 0xC5) {
    // Latin Extended-A alternates capital (even) and small (odd) mostly.
    return word.size() > 1 && (static_cast<unsigned char>(word[1]) & 1) == 0;
  }
  // Any other lead byte of a multi-byte character counts as a capital.
  return c >= 0xC6;
}

bool HasDigit(std::string_view text) {
  for (char c : text)
    if (IsAsciiDigit(c)) return true;
  return false;
}

bool HasLetter(std::string_view text) {
  for (char c : text)
    if (IsLetterByte(c)) return true;
  return false;
}

std::vector<Range> Words(const std::string& text, Range r) {
  std::vector<Range> words;
  std::size_t i = r.begin;
  while (i < r.end) {
    while (i < r.end && IsBlank(text[i])) ++i;
    if (i >= r.end) break;
    const std::size_t begin = i;
    while (i < r.end && !IsBlank(text[i])) ++i;
    words.push_back(Range{begin, i});
  }
  return words;
}

Range Trim(const std::string& text, Range r, std::string_view extra) {
  // Example: Trim on "Jochen," with extra ",." gives "Jochen".
  auto strip = [&](char c) { return IsBlank(c) || extra.find(c) != std::string_view::npos; };
  while (r.begin < r.end && strip(text[r.begin])) ++r.begin;
  while (r.end > r.begin && strip(text[r.end - 1])) --r.end;
  return r;
}

std::string FieldText(std::string_view utf8) {
  std::string squeezed;
  squeezed.reserve(utf8.size());
  for (char c : utf8) {
    if (IsBlank(c) || c == '\n') {
      // Blanks, tabs and LFs become at most one blank, and none at the start. Example: "  Muster
      // \t GmbH \n" gives "Muster GmbH".
      if (!squeezed.empty() && squeezed.back() != ' ') squeezed += ' ';
    } else {
      squeezed += c;
    }
  }
  while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
  std::u16string wide = Utf8ToUtf16(squeezed);
  std::string ansi;
  if (NeedsTransliteration(wide)) {
    // The Cyrillic table is chosen from this text itself before transliterating.
    CyrillicTableChoice choice;
    choice.Add(wide);
    ansi = CurrentPlatform().WideToAnsi(TransliterateText(wide, choice.Table()));
  } else {
    ansi = CurrentPlatform().WideToAnsi(wide);
  }
  // The bound counts Windows-1252 bytes after conversion, so the cut may fall inside a word.
  if (ansi.size() > kMaxAddressLineLength) ansi.resize(kMaxAddressLineLength);
  return ansi;
}

}  // namespace vc::textaddr

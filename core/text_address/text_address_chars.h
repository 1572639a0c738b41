#pragma once
// The characters of a text to recognise: the text made clean UTF-8 (with the
// way back to the bytes as given), words, letter case without a locale, and
// a field's text in the code page the address lines use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc::textaddr {

// A stretch [begin, end) of the clean text.
struct Range {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool Empty() const { return end <= begin; }
  std::size_t Size() const { return Empty() ? 0 : end - begin; }
};

// Valid UTF-8 throughout; an invalid byte becomes the Windows-1252
// character of its value, CR LF and a lone CR become LF, every kind of blank
// (no-break, thin, ideographic) a plain blank, control characters a blank;
// soft hyphens and zero-width characters go. `source[i]` is the offset in the
// given bytes of the character that made clean byte i; source has one entry
// more, for the end.
struct CleanText {
  std::string text;
  std::vector<std::uint32_t> source;
  Range SourceOf(Range r) const;
};
CleanText MakeCleanText(std::string_view bytes);

// Lines of the clean text, without their LF.
std::vector<Range> SplitLines(const std::string& text);

inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// A letter of any script: ASCII letters and every byte of a multi-byte
// character (the clean text holds no multi-byte blanks or marks that matter).
inline bool IsLetterByte(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

// ASCII letters and the capitals of Latin-1 (À..Þ) in small letters; every
// other byte as it is. Tables are written in this form.
std::string Fold(std::string_view utf8);
// The first character is a capital (ASCII, Latin-1, or any letter outside
// them, which is taken as a capital since its case is not known here).
bool StartsWithCapital(std::string_view word);
bool HasDigit(std::string_view text);
bool HasLetter(std::string_view text);

// Blank-separated words of a stretch.
std::vector<Range> Words(const std::string& text, Range r);
// The stretch without blanks (and the characters of `extra`) at either end.
Range Trim(const std::string& text, Range r, std::string_view extra = {});

// A field's text: UTF-8 into Windows-1252 as a card's value goes
// (transliteration, then the code page's best fit or "?"), blanks squeezed
// to one, cut at the address lines' bound.
std::string FieldText(std::string_view utf8);

}  // namespace vc::textaddr

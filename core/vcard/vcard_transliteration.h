#pragma once
// What a character of a card becomes when Windows-1252 has no form of it.
// Names in Cyrillic or Greek are written in Latin letters by the systems
// their countries use in passports, so that a record of a Ukrainian or a
// Greek card is one somebody can write a letter to; accented Latin letters
// keep their plain letter. Only scripts no table covers (CJK, Arabic,
// Hebrew ...) are left for the code page's "?".
#include <string>
#include <string_view>

namespace vc {

// The national table a card's Cyrillic is written by.
enum class CyrillicTable { Russian, Ukrainian, Belarusian, Bulgarian, Serbian };

// Gathers the Cyrillic letters of one card and chooses its table by the
// letters only one language has: ђ ј љ њ ћ џ Serbian, ў Belarusian, і ї є ґ
// Ukrainian; otherwise Russian's. Bulgarian, which has no letter of its own,
// is taken where ъ stands before a consonant or at a word's end (in Russian
// it only ever stands before е ё ю я) and none of ы э ё, which Bulgarian
// lacks, occurs.
class CyrillicTableChoice {
 public:
  void Add(std::u16string_view text);
  CyrillicTable Table() const;

 private:
  bool serbian_ = false;
  bool belarusian_ = false;
  bool ukrainian_ = false;
  bool bulgarianHardSign_ = false;
  bool russianOnly_ = false;
};

// Combining accents composed with the letter before them ("e" U+0301 gives
// "é"), then Cyrillic written by the table, Greek by ELOT 743, and Latin
// letters outside Windows-1252 as their plain letter ("ě" gives "e"). Every
// other character stays as it is. Letter case follows the source: a capital
// that becomes several letters is written "Sh" inside a word of small
// letters and "SH" in a word of capitals.
std::u16string TransliterateText(std::u16string_view text, CyrillicTable table);
// False when TransliterateText gives the text back as it is: every
// character is one Windows-1252 has (so no mark to compose either).
bool NeedsTransliteration(std::u16string_view text);

}  // namespace vc

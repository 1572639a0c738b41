#pragma once
// Two small tables of Unicode letters that the transliteration of card text
// needs: composing a letter with a combining accent, and the plain letter
// under an accented Latin one.
namespace vc {

// The precomposed letter of base and combining mark ("e" and U+0301 give
// "é", "и" and U+0306 give "й"); 0 when there is none among the letters
// Windows-1252, Cyrillic and Greek hold.
char16_t ComposedLetter(char16_t base, char16_t mark);

// The ASCII letter under a letter of Latin Extended-A/-B or Latin Extended
// Additional ("ě" gives "e", "ł" gives "l", "ș" gives "s"); 0 for any other
// character and where no plain letter fits.
char LatinBaseLetter(char16_t letter);

}  // namespace vc

#pragma once
// The content lines of one card, from the bytes they were written in into
// the ANSI code page, before the rules split or unescape any value.
#include <string>
#include <vector>

namespace vc {

// What the bytes of a card's lines are where no CHARSET says otherwise.
enum class CardEncoding {
  // 8-bit text: ANSI bytes, or bytes of the code page a CHARSET names.
  Ansi,
  // UTF-8 found in the card itself (no byte-order mark).
  Utf8,
  // Unicode text: a UTF-16 file converted to UTF-8, or UTF-8 with a
  // byte-order mark. A CHARSET of a value names what the value once was,
  // not what its bytes are now, so only quoted-printable bytes follow it.
  Unicode,
};

// Decodes every line in place:
// - a quoted-printable value ("ENCODING=QUOTED-PRINTABLE" or a bare
//   "QUOTED-PRINTABLE") is decoded; its encoded bytes are taken in the
//   declared CHARSET (ISO-8859-1 without one), the text that stood unencoded
//   as the card's encoding;
// - in 8-bit text, a value whose CHARSET names a known code page other than
//   Windows-1252 is converted from it (Shift_JIS, whose second bytes include
//   the backslash, before any ";" or "\" of it is looked at); a value that
//   declares UTF-8 and is valid UTF-8 is taken as UTF-8;
// - a CHARSET this reader does not know changes nothing;
// - name and parameters stay as written.
// Characters the ANSI code page lacks are transliterated (TransliterateText)
// with one Cyrillic table for the whole card. Lines of plain ASCII, and 8-bit
// lines without a CHARSET or quoted-printable, stay as they are.
void DecodeCardLines(std::vector<std::string>& lines, CardEncoding encoding);

}  // namespace vc

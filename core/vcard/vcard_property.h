#pragma once
// One content line of a card taken apart into property name, parameters and
// value. Lenient: every line gives a result; nothing here throws.
#include <string>
#include <string_view>

namespace vc {

// Views into the parsed line; they stay valid as long as the line does.
struct CardProperty {
  // Without its group prefix ("item1." of "item1.ADR") and surrounding
  // blanks, letter case as written.
  std::string_view name;
  // Everything between the name and the colon that starts the value,
  // without the leading ";" (e.g. "TYPE=WORK;PREF=1").
  std::string_view parameters;
  // Everything behind that colon, later colons included.
  std::string_view value;
  // False when the line holds no colon at all.
  bool hasValue = false;
};

// The name ends at the first ";" or ":". The value starts behind the first
// colon that is not inside a double-quoted parameter value (vCard 4 writes
// LABEL="Street: 1"); when the quotes never close, behind the first colon.
CardProperty ParseCardProperty(std::string_view line);

// The value of a card line as above; "" when the line holds no colon.
std::string ValueAfterColon(const std::string& line);

// True when text equals upperWord without regard to ASCII letter case
// (upperWord is given in capitals). Inline: every content line's name is
// compared with several words.
inline bool EqualsUpper(std::string_view text, std::string_view upperWord) {
  if (text.size() != upperWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char upper = upperWord[i];
    if (c == upper) continue;
    // Else only the small letter of a capital matches.
    if (upper < 'A' || upper > 'Z' || c != char(upper - 'A' + 'a')) return false;
  }
  return true;
}

// True when one of the parameters, split at ";" outside double quotes and
// stripped of blanks, equals upperParameter without regard to letter case.
bool HasParameter(std::string_view parameters, std::string_view upperParameter);

// True when upperWord occurs anywhere in the parameters, compared in
// capitals ("TYPE=CELL", "TYPE=\"work,fax\"", bare "CELL" all hold it).
bool ParametersContain(std::string_view parameters, std::string_view upperWord);

// "ENCODING=QUOTED-PRINTABLE", or the bare "QUOTED-PRINTABLE" that vCard
// 2.1 writers (Netscape, Evolution 1.x, German Outlook) also use.
bool IsQuotedPrintable(const CardProperty& property);
// "CHARSET=UTF-8", or a bare "UTF-8" as Windows Address Book writes it.
bool DeclaresUtf8(const CardProperty& property);
// The name a CHARSET= parameter gives, without quotes ("" when there is
// none; a bare "UTF-8" as Windows Address Book writes it gives "UTF-8").
std::string_view DeclaredCharset(std::string_view parameters);
// IsQuotedPrintable (of the parameters; the value then counts only where
// the line has one) and DeclaredCharset from one pass over the parameters,
// as a card's decoding asks both of a line.
struct ValueEncoding {
  bool quotedPrintable = false;
  std::string_view charset;
};
ValueEncoding DeclaredValueEncoding(std::string_view parameters);
// CHARSET= "Windows-1252" (German Outlook writes it) or one of its aliases
// "cp1252", "cp-1252", "x-cp1252", "win-1252", "ms-ansi".
bool DeclaresWindows1252(const CardProperty& property);

}  // namespace vc

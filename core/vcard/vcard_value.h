#pragma once
// Values of vCard 3 and 4 as the address lines take them: structured values
// split at their unescaped ";", escapes resolved, line breaks flattened.
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// Splits a structured value (N, ADR) at every ";" that no backslash escapes
// ("\;" stays inside its piece, "\\;" splits). The pieces keep their escapes.
// As SplitString: no piece for an empty value, none after a final ";".
// The pieces are views into the value.
std::vector<std::string_view> SplitStructuredValue(std::string_view value);

// Hands each piece SplitStructuredValue gives to `each`, in order, without
// a list of them.
template <class Each>
void ForEachStructuredPiece(std::string_view value, Each&& each) {
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < value.size()) {
    if (value[i] == '\\') {
      i += 2;  // the escaped character, whatever it is, belongs to the piece
    } else if (value[i] == ';') {
      each(value.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < value.size()) each(value.substr(start));
}

// "\\", "\," and "\;" stand for themselves, "\n" and "\N" for a line break
// (LF); any other backslash stays as written.
std::string UnescapeValue(std::string_view value);

// An address line is one line of text: line breaks (CR LF, CR, LF) become
// ", " between the non-empty parts, each part stripped of surrounding
// blanks. A text without a line break comes back unchanged.
std::string JoinLineBreaks(std::string_view text);

// What a value or piece puts into an address line: unescaped, then joined,
// without NUL characters (a NUL would end the host's text there) and without
// blanks or tabs around it ("TEL;TYPE=work: 030 123 " gives "030 123").
std::string AddressLineText(std::string_view value);

}  // namespace vc

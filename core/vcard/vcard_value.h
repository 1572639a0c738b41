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

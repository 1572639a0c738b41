#pragma once
// Where in a text the address stands: a pasted e-mail's signature (after
// its greeting, before quoted earlier mails and disclaimers), else the whole
// text; and the pieces a line falls into ("Muster GmbH | Hauptstr. 5 |
// 12345 Berlin").
#include <cstddef>
#include <string>
#include <vector>

#include "core/text_address/text_address_chars.h"

namespace vc::textaddr {

struct AddressRegion {
  std::size_t first = 0;  // line indexes [first, last)
  std::size_t last = 0;
  // The greeting's line when the text is a mail with a signature, else
  // npos: the sender is the person then.
  std::size_t greeting = std::string::npos;
};

AddressRegion FindAddressRegion(const std::string& text, const std::vector<Range>& lines);

// A line of an earlier mail quoted with ">".
bool IsQuotedLine(const std::string& text, Range line);

// The line split at the marks that part the pieces of a one-line letterhead:
// "|", "·", "•", tabs, runs of blanks, and a dash between blanks that does
// not stand between two digits.
std::vector<Range> Segments(const std::string& text, Range line);
// A segment split at commas and semicolons.
std::vector<Range> Parts(const std::string& text, Range segment);

}  // namespace vc::textaddr

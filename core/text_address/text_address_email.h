#pragma once
// E-mail addresses in a piece of a line, also as web pages hide them from
// harvesters ("info(at)firma.de", "info [at] firma [dot] de"): the real
// address, "mailto:" left out, letter case as written. An address a page
// hid behind a script ("[email protected]") is none.
#include <string>
#include <vector>

#include "core/text_address/text_address_chars.h"

namespace vc::textaddr {

struct FoundEmail {
  std::string address;  // UTF-8
  Range written;        // the stretch of the text it was read from
};

void FindEmails(const std::string& text, Range segment, std::vector<FoundEmail>& out);

}  // namespace vc::textaddr

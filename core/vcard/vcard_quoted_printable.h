#pragma once
// Quoted-printable (RFC 2045) as vCard 2.1 writers use it for values.
#include <string>
#include <string_view>

namespace vc {

// "=" and two hexadecimal digits (either letter case) become that byte; a
// "=" at the very end, or before a line end, is a soft line break and goes;
// any other "=" stays as it is.
std::string DecodeQuotedPrintable(std::string_view encoded);

// As above, with the decoded bytes brought into the ANSI code page: taken as
// UTF-8 when utf8 is set, else as ISO-8859-1. Bytes that stood in the text
// unencoded are already in the code page and stay as they are.
std::string DecodeQuotedPrintableToAnsi(std::string_view encoded, bool utf8);

// The card line itself when its parameters do not declare quoted-printable;
// otherwise the line with its value decoded into the ANSI code page (UTF-8
// with CHARSET=UTF-8, else ISO-8859-1). Name and parameters stay as written:
// decoded, the "=FA" of "TYPE=FAX" would turn into a byte.
std::string DecodeQuotedPrintableLine(const std::string& line);

}  // namespace vc

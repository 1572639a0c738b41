#pragma once
// Quoted-printable (RFC 2045) as vCard 2.1 writers use it for values.
#include <functional>
#include <string>
#include <string_view>

namespace vc {

// "=" and two hexadecimal digits (either letter case) become that byte; a
// "=" at the very end, or before a line end, is a soft line break and goes;
// any other "=" stays as it is.
std::string DecodeQuotedPrintable(std::string_view encoded);

using QuotedPrintableSink = std::function<void(std::string_view)>;

// Walks the encoded text once, as DecodeQuotedPrintable decodes it:
// encodedBytes receives each run of bytes that came from "=XX" in a row,
// plainText each stretch of text that stood as it is, in order.
void WalkQuotedPrintable(std::string_view encoded, const QuotedPrintableSink& encodedBytes,
                         const QuotedPrintableSink& plainText);

// The character set that encoded bytes are taken in.
enum class EncodedCharset { Latin1, Utf8, Windows1252 };

// As above, with the decoded bytes brought into the ANSI code page from the
// given character set. Bytes that stood in the text unencoded are already in
// the code page and stay as they are.
std::string DecodeQuotedPrintableToAnsi(std::string_view encoded, EncodedCharset charset);
// utf8: EncodedCharset::Utf8, else EncodedCharset::Latin1.
std::string DecodeQuotedPrintableToAnsi(std::string_view encoded, bool utf8);

// The card line itself when its parameters do not declare quoted-printable;
// otherwise the line with its value decoded into the ANSI code page (UTF-8
// with CHARSET=UTF-8, Windows-1252 with that charset or an alias of it, else
// ISO-8859-1). Name and parameters stay as written: decoded, the "=FA" of
// "TYPE=FAX" would turn into a byte.
std::string DecodeQuotedPrintableLine(const std::string& line);

}  // namespace vc

#pragma once
// The escapes that keep cell values of the order-line stream on one line:
// "%" as "%%", NUL as "%0", CR as "%c", LF as "%n".
#include <string>
#include <string_view>

namespace vc {

std::string EscapeCellText(std::string_view text);
// The inverse; the letters are lower case only. A "%" before any other
// character gives that character, a "%" at the end stays a "%" (the writer
// makes neither).
std::string UnescapeCellText(std::string_view text);

}  // namespace vc

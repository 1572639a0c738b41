#pragma once
// The percent escapes both wire formats use for text that must stay on one
// line: '%' -> "%%", NUL -> "%0", CR -> "%c", LF -> "%n".
#include <string>
#include <string_view>

namespace vc {

std::string EscapePercentText(std::string_view text);

// What a '%' at the very end of an escaped text gives: the exchange table's
// reader drops it, the order-line stream's reader keeps it. The writer
// makes neither.
enum class TrailingPercent { Dropped, Kept };

// The inverse of EscapePercentText; the letters are lower case only. A '%'
// before any other character gives that character (the writer never makes
// such a pair); a '%' at the very end is dropped or kept as `trailing` says.
std::string UnescapePercentText(std::string_view text, TrailingPercent trailing);

}  // namespace vc

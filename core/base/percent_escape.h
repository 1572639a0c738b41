#pragma once
// The percent escapes both wire formats use for text that must stay on one
// line: '%' -> "%%", NUL -> "%0", CR -> "%c", LF -> "%n".
#include <string>
#include <string_view>

namespace vc {

std::string EscapePercentText(std::string_view text);

}  // namespace vc

#pragma once
// The quoting both wire formats (the exchange table's text and the
// order-line stream) give every field they write.
#include <string>
#include <string_view>

namespace vc {

// Appends text in double quotes, every quote inside doubled.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace vc

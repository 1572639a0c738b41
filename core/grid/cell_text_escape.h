#pragma once
// The escapes that keep cell values of the order-line stream on one line:
// "%" as "%%", NUL as "%0", CR as "%c", LF as "%n".
#include <cstddef>
#include <string>
#include <string_view>

namespace vc {

std::string EscapeCellText(std::string_view text);
// The inverse; the letters are lower case only. A "%" before any other
// character gives that character, a "%" at the end stays a "%" (the writer
// makes neither).
std::string UnescapeCellText(std::string_view text);
// The same over [begin, end), in place; gives back the new end.
char* UnescapeCellTextInPlace(char* begin, char* end);

// A cell's text as a field of the stream, escaped and then quoted: the bytes
// AppendQuoted(out, EscapeCellText(text)) would append, made in one pass by
// a writer that sizes a whole line at once. Writes at most
// CellFieldBound(text.size()) bytes from out and returns their end.
constexpr std::size_t CellFieldBound(std::size_t size) { return 2 * size + 2; }
char* WriteCellField(char* out, std::string_view text);

}  // namespace vc

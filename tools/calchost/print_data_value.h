#pragma once
// How calchost decode shows exchange values: bytes as quoted, readable text,
// multi-line values as numbered lines, and the DATA value (the order lines,
// already decompressed).
#include <ostream>
#include <string>

namespace calchost {

// The bytes in double quotes; control bytes, '"' and '\' appear as C
// escapes, every other byte (Windows-1252 letters included) as it is.
std::string ReadableText(const std::string& bytes);

// One line per line of text (CR LF, CR or LF end a line), numbered from 1,
// each shown with ReadableText and indented by indent.
void PrintNumberedLines(std::ostream& out, const std::string& text, const std::string& indent);

// The order lines of a DATA value; at most the first 1000.
void PrintDataValue(std::ostream& out, const std::string& orderLines);

}  // namespace calchost

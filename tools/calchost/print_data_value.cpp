#include "tools/calchost/print_data_value.h"

#include <cstdio>
#include <iomanip>

#include "core/base/strings.h"

namespace calchost {

std::string ReadableText(const std::string& bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\0': out += "\\x00"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", byte);
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void PrintNumberedLines(std::ostream& out, const std::string& text, const std::string& indent) {
  int number = 0;
  for (const std::string& line : vc::SplitLines(text))
    out << indent << std::setw(5) << ++number << "  " << ReadableText(line) << "\n";
}

void PrintDataValue(std::ostream& out, const std::string& orderLines) {
  PrintNumberedLines(out, orderLines, "    ");
}

}  // namespace calchost

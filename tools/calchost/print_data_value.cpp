#include "tools/calchost/print_data_value.h"

#include <cstdio>
#include <iomanip>
#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/grid/cell_text_escape.h"
#include "core/grid/order_line_reader.h"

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
  // Numbered from 0, as the address lines are counted (line 0 "2", line 45).
  int number = 0;
  for (const std::string& line : vc::SplitLines(text))
    out << indent << std::setw(5) << number++ << "  " << ReadableText(line) << "\n";
}

void PrintDataValue(std::ostream& out, const std::string& orderLines) {
  // The stream's own view: the names its definition block declares, then one
  // order line per row with its non-empty fields by name.
  vc::OrderLineSource source(vc::ReadFromString(orderLines));
  std::vector<std::string> names;
  std::string line;
  bool declaring = false, rows = false;
  while (!rows && source.NextLine(line)) {
    const std::string first = vc::OrderLineFields(line).Next();
    if (first == "@@DATADEF START@@") declaring = true;
    else if (first == "@@DATADEF END@@") declaring = false;
    else if (declaring) names.push_back(first);
    else rows = true;  // the title line, dropped as the reader drops it
  }
  out << "    declares " << names.size() << " fields\n";
  // A host's value may hold millions of lines; the first ones tell enough.
  const int kShown = 1000;
  int number = 0;
  while (source.NextLine(line)) {
    if (number == kShown) {
      out << "    (only the first " << kShown << " order lines are shown)\n";
      return;
    }
    out << "    order line " << ++number << ":";
    vc::OrderLineFields fields(line);
    for (std::size_t i = 0; fields.BeforeLastChar(); ++i) {
      const std::string value = vc::UnescapeCellText(fields.Next());
      if (value.empty()) continue;
      const std::string name = i < names.size() ? names[i] : "(field " + std::to_string(i + 1) + ")";
      out << " " << name << "=" << ReadableText(value);
    }
    out << "\n";
  }
}

}  // namespace calchost

#include "core/vcard/vcard_value.h"

#include <algorithm>

namespace vc {

std::vector<std::string> SplitStructuredValue(std::string_view value) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < value.size()) {
    if (value[i] == '\\') {
      i += 2;  // the escaped character, whatever it is, belongs to the piece
    } else if (value[i] == ';') {
      pieces.emplace_back(value.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < value.size()) pieces.emplace_back(value.substr(start));
  return pieces;
}

std::string UnescapeValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      char next = value[i + 1];
      if (next == '\\' || next == ',' || next == ';') {
        out += next;
        ++i;
        continue;
      }
      if (next == 'n' || next == 'N') {
        out += '\n';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string JoinLineBreaks(std::string_view text) {
  if (text.find_first_of("\r\n") == std::string_view::npos) return std::string(text);
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    if (!part.empty()) {
      if (!out.empty()) out += ", ";
      out.append(part);
    }
    start = end + 1;
  }
  return out;
}

std::string AddressLineText(std::string_view value) {
  std::string text = JoinLineBreaks(UnescapeValue(value));
  // A decoded "=00" would end the host's text in the middle of the record.
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace vc

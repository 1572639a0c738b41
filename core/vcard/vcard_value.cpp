#include "core/vcard/vcard_value.h"

#include <algorithm>

namespace vc {

std::vector<std::string_view> SplitStructuredValue(std::string_view value) {
  std::vector<std::string_view> pieces;
  pieces.reserve(8);  // an address has seven
  ForEachStructuredPiece(value, [&pieces](std::string_view piece) { pieces.push_back(piece); });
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

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string JoinLineBreaks(std::string_view text) {
  // Searched by hand: find_first_of asks memchr once per character.
  if (std::none_of(text.begin(), text.end(), IsLineBreak)) return std::string(text);
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    std::string_view part = text.substr(start, end - start);
    while (!part.empty() && IsBlankChar(part.front())) part.remove_prefix(1);
    while (!part.empty() && IsBlankChar(part.back())) part.remove_suffix(1);
    if (!part.empty()) {
      if (!out.empty()) out += ", ";
      out.append(part);
    }
    start = end + 1;
  }
  return out;
}

std::string AddressLineText(std::string_view value) {
  // A value without escapes, line breaks or zeros (nearly every one) is
  // only trimmed.
  const bool plain = std::none_of(value.begin(), value.end(), [](char c) {
    return c == '\\' || c == '\0' || IsLineBreak(c);
  });
  std::string text = plain ? std::string() : JoinLineBreaks(UnescapeValue(value));
  // A decoded "=00" would end the host's text in the middle of the record.
  if (!plain) text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  std::string_view trimmed = plain ? value : std::string_view(text);
  while (!trimmed.empty() && IsBlankChar(trimmed.front())) trimmed.remove_prefix(1);
  while (!trimmed.empty() && IsBlankChar(trimmed.back())) trimmed.remove_suffix(1);
  return std::string(trimmed);
}

}  // namespace vc

#pragma once
// The content lines of a card file split the plain way, one rule after the
// other over whole lines, as core/vcard/vcard_lines.h documents them. The
// line model there finds line ends sixty-four bytes at a time, keeps them
// as bits and passes the folds of unwanted lines without looking at them;
// the fuzz target and the tests hold it against this split.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc::test {

namespace plain_lines_detail {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

inline std::string_view Stripped(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Name (without group and blanks), parameters and value of a content line.
struct Property {
  std::string_view name, parameters, value;
  bool hasValue = false;
};

inline Property Parse(std::string_view line) {
  Property property;
  std::size_t nameEnd = 0;
  while (nameEnd < line.size() && line[nameEnd] != ';' && line[nameEnd] != ':') ++nameEnd;
  std::string_view name = line.substr(0, nameEnd);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
  property.name = Stripped(name);
  if (nameEnd == line.size()) return property;
  std::size_t colon = std::string_view::npos;
  if (line[nameEnd] == ':') {
    colon = nameEnd;
  } else {
    // The first colon outside double quotes; without one, the first colon.
    bool quoted = false;
    for (std::size_t i = nameEnd + 1; i < line.size() && colon == std::string_view::npos; ++i) {
      if (line[i] == '"') quoted = !quoted;
      else if (line[i] == ':' && !quoted) colon = i;
    }
    if (colon == std::string_view::npos) colon = line.find(':', nameEnd + 1);
  }
  if (colon == std::string_view::npos) {
    property.parameters = line.substr(nameEnd + 1);
    return property;
  }
  if (colon > nameEnd) property.parameters = line.substr(nameEnd + 1, colon - nameEnd - 1);
  property.value = line.substr(colon + 1);
  property.hasValue = true;
  return property;
}

// One of the parameters (split at ";" outside double quotes, stripped of
// blanks) is ENCODING=QUOTED-PRINTABLE or QUOTED-PRINTABLE.
inline bool DeclaresQuotedPrintable(std::string_view parameters) {
  std::vector<std::string_view> split;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i] == '"') quoted = !quoted;
    else if (parameters[i] == ';' && !quoted) {
      split.push_back(parameters.substr(start, i - start));
      start = i + 1;
    }
  }
  split.push_back(parameters.substr(start));
  for (std::string_view parameter : split) {
    const std::string upper = Upper(Stripped(parameter));
    if (upper == "ENCODING=QUOTED-PRINTABLE" || upper == "QUOTED-PRINTABLE") return true;
  }
  return false;
}

inline bool IsBoundary(const Property& property, const char* upperName) {
  return Upper(property.name) == upperName && Upper(Stripped(property.value)) == "VCARD";
}

inline bool IsBoundaryLine(std::string_view line) {
  const Property property = Parse(line);
  return IsBoundary(property, "BEGIN") || IsBoundary(property, "END");
}

// A name of letters, digits, "-" and "." right up to the ";" or ":" behind
// it, and a value.
inline bool StartsContentLine(std::string_view line) {
  std::size_t nameEnd = 0;
  while (nameEnd < line.size() && line[nameEnd] != ';' && line[nameEnd] != ':') ++nameEnd;
  if (nameEnd == 0 || nameEnd == line.size()) return false;
  for (char c : line.substr(0, nameEnd))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
      return false;
  return Parse(line).hasValue;
}

// The physical lines of the text: it ends at its first zero byte; CR LF, CR
// and LF each end a line; "END:VCARDBEGIN:VCARD" (cards glued together) is
// the two lines it stands for.
inline std::vector<std::string_view> PhysicalLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string_view line = text.substr(at, end - at);
    at = end;
    if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    if (at < text.size()) ++at;
    std::string_view glued;
    if (line.size() > 9 && Upper(line.substr(0, 9)) == "END:VCARD") {
      glued = line.substr(9);
      while (!glued.empty() && IsBlank(glued.front())) glued.remove_prefix(1);
      if (!IsBoundary(Parse(glued), "BEGIN")) glued = {};
    }
    if (!glued.empty()) {
      lines.push_back(line.substr(0, 9));
      lines.push_back(glued);
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

// An odd run of backslashes at the end: the last one escapes nothing.
inline bool EndsInUnescapedBackslash(std::string_view piece) {
  std::size_t run = 0;
  while (run < piece.size() && piece[piece.size() - 1 - run] == '\\') ++run;
  return run % 2 == 1;
}

// A content line while its physical lines are joined.
struct Joining {
  std::string text;  // the unfolded line so far
  bool endsWithSoftBreak = false;
  // The physical piece read last ends in a backslash that escapes nothing.
  bool endsWithBackslash = false;
  std::string_view firstParameters;
  bool headerComplete = false;  // the value's colon has been seen
  std::optional<bool> quotedPrintable;
};

// Whether the value is quoted-printable, as the line model tells it (the
// one rule here that is more than the header's contract says): by the
// parameters of the first physical line, or, where that one held no colon,
// by the unfolded header once a fold brought the colon. Asked at a soft
// break.
inline bool QuotedPrintableSoFar(Joining& line) {
  if (!line.quotedPrintable) line.quotedPrintable = DeclaresQuotedPrintable(line.firstParameters);
  return *line.quotedPrintable;
}

// A physical line that begins with a blank or a tab continues the line
// without that one character.
inline void Fold(Joining& line, std::string_view physical) {
  const std::string_view rest = physical.substr(1);
  line.text.append(rest);
  if (!line.headerComplete && rest.find(':') != std::string_view::npos) {
    const Property property = Parse(line.text);
    line.quotedPrintable = DeclaresQuotedPrintable(property.parameters);
    line.headerComplete = property.hasValue;
  }
  if (!rest.empty()) {
    line.endsWithSoftBreak = rest.back() == '=';
    line.endsWithBackslash = line.headerComplete && EndsInUnescapedBackslash(rest);
  }
}

// Whether a value that ends in a lone backslash goes on in the next line:
// in a vCard 2.1 card, and in one that has named no version (yet). A card's
// state starts at its BEGIN and is set by its own VERSION line (not by one
// of a card nested in it), as each line is finished.
struct VersionState {
  int depth = 0;
  bool backslashContinues = true;

  void Finished(const std::string& line) {
    const Property property = Parse(line);
    if (IsBoundary(property, "BEGIN")) {
      if (depth == 0) backslashContinues = true;
      ++depth;
    } else if (IsBoundary(property, "END")) {
      if (depth > 0) --depth;
    }
  }

  // A line starts: its first physical line's name and value.
  void Starts(const Property& property) {
    if (Upper(property.name) == "VERSION" && depth <= 1)
      backslashContinues = Stripped(property.value) == "2.1";
  }
};

// The content lines of the text, unfolded and their soft breaks joined.
inline std::vector<std::string> ContentLines(std::string_view text) {
  std::vector<std::string> lines;
  std::optional<Joining> current;
  VersionState version;
  auto finish = [&] {
    if (!current) return;
    lines.push_back(current->text);
    version.Finished(current->text);
  };
  bool emptyAfterSoftBreak = false;
  for (std::string_view line : PhysicalLines(text)) {
    if (current && current->endsWithSoftBreak && QuotedPrintableSoFar(*current)) {
      // Empty lines after a soft break are passed over; the value goes on
      // unless a card boundary follows, or a content line behind them.
      if (line.empty()) {
        emptyAfterSoftBreak = true;
        continue;
      }
      const bool valueEnded = IsBoundaryLine(line) || (emptyAfterSoftBreak && StartsContentLine(line));
      emptyAfterSoftBreak = false;
      if (!current->text.empty() && current->text.back() == '=') current->text.pop_back();
      if (!valueEnded) {
        current->text.append(line);
        current->endsWithSoftBreak = line.back() == '=';
        current->endsWithBackslash = current->headerComplete && EndsInUnescapedBackslash(line);
        continue;
      }
      current->endsWithSoftBreak = false;
      current->endsWithBackslash = false;
    }
    // A vCard 2.1 value ending in a lone backslash goes on with the next
    // line as a line break, unless that one is folded onto it, starts a
    // content line of its own or a card's boundary.
    if (current && current->endsWithBackslash && !line.empty() && !IsBlank(line.front()) &&
        version.backslashContinues && !IsBoundaryLine(line) && !StartsContentLine(line)) {
      current->text.back() = '\n';
      current->text.append(line);
      current->endsWithSoftBreak = line.back() == '=';
      current->endsWithBackslash = EndsInUnescapedBackslash(line);
      continue;
    }
    if (line.empty()) continue;
    if (IsBlank(line.front())) {
      if (current) Fold(*current, line);  // a fold before any line continues nothing
      continue;
    }
    finish();
    const Property property = Parse(line);
    current.emplace();
    current->text.assign(line);
    current->firstParameters = property.parameters;
    current->headerComplete = property.hasValue;
    current->endsWithSoftBreak = line.back() == '=';
    current->endsWithBackslash = property.hasValue && EndsInUnescapedBackslash(property.value);
    version.Starts(property);
  }
  finish();
  return lines;
}

}  // namespace plain_lines_detail

using PlainCards = std::vector<std::vector<std::string>>;

// Every card of the text with its wanted lines, as ForEachCardLines hands
// them on: cards are the BEGIN:VCARD ... END:VCARD blocks at the top level;
// the lines of nested cards and lines between cards belong to none; a text
// without BEGIN is one card when it holds a wanted line.
inline PlainCards PlainCardLines(std::string_view text, const std::function<bool(std::string_view)>& wanted) {
  using namespace plain_lines_detail;
  PlainCards cards;
  std::vector<std::string> card;
  bool sawBegin = false;
  int depth = 0;
  for (const std::string& line : ContentLines(text)) {
    const Property property = Parse(line);
    if (IsBoundary(property, "BEGIN")) {
      if (depth == 0) card.clear();
      sawBegin = true;
      ++depth;
    } else if (IsBoundary(property, "END")) {
      if (depth > 0 && --depth == 0) {
        cards.push_back(card);
        card.clear();
      }
    } else if ((!sawBegin || depth == 1) && wanted(property.name)) {
      card.push_back(line);
    }
  }
  if (sawBegin ? depth > 0 : !card.empty()) cards.push_back(card);
  return cards;
}

}  // namespace vc::test

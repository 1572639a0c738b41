#include "core/vcard/vcard_property.h"

namespace vc {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view StripBlanks(std::string_view text) {
  // Nearly every name and parameter has no blank around it.
  if (text.empty() || (!IsBlank(text.front()) && !IsBlank(text.back()))) return text;
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Hands each parameter, split at every ";" outside double quotes and
// stripped of blanks, to `each`, until it returns false.
template <class Each>
void ForEachParameter(std::string_view parameters, Each&& each) {
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0;; ++i) {
    // Most characters are neither.
    while (i < parameters.size() && parameters[i] != ';' && parameters[i] != '"') ++i;
    if (i == parameters.size()) break;
    if (parameters[i] == '"') {
      quoted = !quoted;
    } else if (!quoted) {
      if (!each(StripBlanks(parameters.substr(start, i - start)))) return;
      start = i + 1;
    }
  }
  each(StripBlanks(parameters.substr(start)));
}

bool IsQuotedPrintableParameter(std::string_view parameter) {
  return EqualsUpper(parameter, "ENCODING=QUOTED-PRINTABLE") || EqualsUpper(parameter, "QUOTED-PRINTABLE");
}

// The character set a parameter names: a bare "UTF-8", or CHARSET= with the
// name stripped of blanks and quotes. False for any other parameter.
bool CharsetOfParameter(std::string_view parameter, std::string_view& charset) {
  if (EqualsUpper(parameter, "UTF-8")) {
    charset = parameter;
    return true;
  }
  constexpr std::string_view kCharset = "CHARSET=";
  if (parameter.size() < kCharset.size() || !EqualsUpper(parameter.substr(0, kCharset.size()), kCharset))
    return false;
  std::string_view name = StripBlanks(parameter.substr(kCharset.size()));
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  charset = name;
  return true;
}

std::size_t FindValueColon(std::string_view line, std::size_t from) {
  // Nearly every line has no quote before its colon.
  const std::size_t colon = line.find(':', from);
  if (colon == std::string_view::npos || line.substr(from, colon - from).find('"') == std::string_view::npos)
    return colon;
  bool quoted = false;
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] == '"')
      quoted = !quoted;
    else if (line[i] == ':' && !quoted)
      return i;
  }
  return colon;
}

}  // namespace

CardProperty ParseCardProperty(std::string_view line) {
  CardProperty property;
  // Not find_first_of: it asks memchr once per character of the name.
  // The group ends at the name's last dot; found in the same pass.
  std::size_t nameEnd = 0, nameStart = 0;
  while (nameEnd < line.size() && line[nameEnd] != ';' && line[nameEnd] != ':') {
    if (line[nameEnd] == '.') nameStart = nameEnd + 1;
    ++nameEnd;
  }
  property.name = StripBlanks(line.substr(nameStart, nameEnd - nameStart));
  if (nameEnd == line.size()) nameEnd = std::string_view::npos;
  if (nameEnd == std::string_view::npos) return property;

  const std::size_t colon = line[nameEnd] == ':' ? nameEnd : FindValueColon(line, nameEnd + 1);
  if (colon == std::string_view::npos) {
    property.parameters = line.substr(nameEnd + 1);
    return property;
  }
  if (colon > nameEnd) property.parameters = line.substr(nameEnd + 1, colon - nameEnd - 1);
  property.value = line.substr(colon + 1);
  property.hasValue = true;
  return property;
}

std::string ValueAfterColon(const std::string& line) {
  return std::string(ParseCardProperty(line).value);
}

bool HasParameter(std::string_view parameters, std::string_view upperParameter) {
  bool found = false;
  ForEachParameter(parameters, [&](std::string_view parameter) {
    found = EqualsUpper(parameter, upperParameter);
    return !found;
  });
  return found;
}

bool ParametersContain(std::string_view parameters, std::string_view upperWord) {
  if (upperWord.empty() || parameters.size() < upperWord.size()) return false;
  for (std::size_t i = 0; i + upperWord.size() <= parameters.size(); ++i)
    if (EqualsUpper(parameters.substr(i, upperWord.size()), upperWord)) return true;
  return false;
}

std::string_view DeclaredCharset(std::string_view parameters) {
  std::string_view charset;
  ForEachParameter(parameters, [&](std::string_view parameter) {
    return !CharsetOfParameter(parameter, charset);
  });
  return charset;
}

ValueEncoding DeclaredValueEncoding(std::string_view parameters) {
  ValueEncoding encoding;
  bool charsetFound = false;
  ForEachParameter(parameters, [&](std::string_view parameter) {
    if (IsQuotedPrintableParameter(parameter)) encoding.quotedPrintable = true;
    if (!charsetFound) charsetFound = CharsetOfParameter(parameter, encoding.charset);
    return true;
  });
  return encoding;
}

bool IsQuotedPrintable(const CardProperty& property) {
  bool found = false;
  ForEachParameter(property.parameters, [&found](std::string_view parameter) {
    found = IsQuotedPrintableParameter(parameter);
    return !found;
  });
  return found;
}

bool DeclaresUtf8(const CardProperty& property) {
  return HasParameter(property.parameters, "CHARSET=UTF-8") ||
         HasParameter(property.parameters, "UTF-8");
}

bool DeclaresWindows1252(const CardProperty& property) {
  for (const char* charset : {"CHARSET=WINDOWS-1252", "CHARSET=CP1252", "CHARSET=CP-1252",
                              "CHARSET=X-CP1252", "CHARSET=WIN-1252", "CHARSET=MS-ANSI"})
    if (HasParameter(property.parameters, charset)) return true;
  return false;
}

}  // namespace vc

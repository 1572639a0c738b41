#include "shell/win32/simple_markup.h"


#include "core/base/strings.h"

namespace vc::win {

namespace {

struct Entity {
  const char* name;
  const char* text;
};

// Windows-1252 bytes of the entities the framework's texts may carry.
const Entity kEntities[] = {
    {"lt", "<"},       {"gt", ">"},         {"amp", "&"},       {"quot", "\""},
    {"nbsp", " "},     {"euro", "\x80"},    {"sect", "\xA7"},   {"copy", "\xA9"},
    {"reg", "\xAE"},   {"para", "\xB6"},    {"trade", "\x99"},  {"permil", "\x89"},
};

// Appends the entity at text[pos] ('&') and returns the position after it,
// or appends the '&' alone when no known entity follows.
std::size_t AppendEntity(const std::string& text, std::size_t pos, std::string& out) {
  std::size_t semicolon = text.find(';', pos + 1);
  if (semicolon != std::string::npos && semicolon - pos <= 8) {
    const std::string name = LowerAscii(text.substr(pos + 1, semicolon - pos - 1));
    for (const Entity& e : kEntities) {
      if (name == e.name) {
        out += e.text;
        return semicolon + 1;
      }
    }
  }
  out += '&';
  return pos + 1;
}

std::string TagName(const std::string& tag) {
  std::size_t end = tag.find_first_of(" \t\r\n");
  return UpperAscii(tag.substr(0, end));
}

}  // namespace

std::vector<MarkupRun> SplitMarkup(const std::string& html) {
  std::vector<MarkupRun> runs;
  bool bold = false;
  std::string text;
  auto flush = [&] {
    if (!text.empty()) runs.push_back(MarkupRun{text, bold, false});
    text.clear();
  };
  std::size_t pos = 0;
  while (pos < html.size()) {
    const char c = html[pos];
    if (c == '<') {
      std::size_t close = html.find('>', pos + 1);
      if (close == std::string::npos) break;
      const std::string name = TagName(html.substr(pos + 1, close - pos - 1));
      pos = close + 1;
      if (name == "B" || name == "/B") {
        flush();
        bold = name == "B";
      } else if (name == "BR" || name == "BR/") {
        flush();
        runs.push_back(MarkupRun{std::string(), bold, true});
      }
    } else if (c == '&') {
      pos = AppendEntity(html, pos, text);
    } else if (c == '\0') {
      break;
    } else {
      text += c;
      ++pos;
    }
  }
  flush();
  return runs;
}

std::string MarkupToPlainText(const std::string& html) {
  std::string plain;
  for (const MarkupRun& run : SplitMarkup(html)) plain += run.lineBreak ? "\r\n" : run.text;
  return plain;
}

}  // namespace vc::win

#include "core/services/ini_file.h"

#include "core/base/strings.h"

namespace vc {

namespace {

const char kLineBreak[] = "\r\n";

bool IsSectionHeader(const std::string& line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

std::string SectionName(const std::string& header) {
  return header.substr(1, header.size() - 2);
}

// Control characters count as blank, so that a new entry goes in front of
// the end-of-file character 26 that old editors leave behind.
bool IsBlankLine(const std::string& line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// True when `line` is an entry whose key (the text before its first '=')
// equals `key`, in any ASCII case.
bool IsEntryOf(const std::string& line, const std::string& key) {
  std::size_t equals = line.find('=');
  return equals == key.size() && EqualsNoCase(line.substr(0, equals), key);
}

}  // namespace

void IniFile::Load(const std::string& bytes) {
  lines_.clear();
  changed_ = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    const std::size_t breakLength = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
    lines_.push_back(Line{bytes.substr(start, i - start), bytes.substr(i, breakLength)});
    i += breakLength - 1;
    start = i + 1;
  }
  if (start < bytes.size()) lines_.push_back(Line{bytes.substr(start), std::string()});
}

std::string IniFile::Save() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.end;
  }
  return out;
}

bool IniFile::FindSection(const std::string& name, std::size_t& begin, std::size_t& end) const {
  std::size_t i = 0;
  while (i < lines_.size() &&
         !(IsSectionHeader(lines_[i].text) && EqualsNoCase(SectionName(lines_[i].text), name)))
    ++i;
  if (i == lines_.size()) return false;
  begin = ++i;
  while (i < lines_.size() && !IsSectionHeader(lines_[i].text)) ++i;
  end = i;
  return true;
}

void IniFile::EndLastLine() {
  if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = kLineBreak;
}

bool IniFile::FindValue(const std::string& section, const std::string& key,
                        std::string& value) const {
  std::size_t begin = 0, end = 0;
  if (!FindSection(section, begin, end)) return false;
  for (std::size_t i = begin; i < end; ++i) {
    if (IsEntryOf(lines_[i].text, key)) {
      value = lines_[i].text.substr(key.size() + 1);
      return true;
    }
  }
  return false;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  std::string value;
  return FindValue(section, key, value) ? value : defaultValue;
}

bool IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  if (key.empty() || HasLineBreak(key) || key.find('=') != std::string::npos ||
      HasLineBreak(section))
    return false;
  // The file is shared with the host: a line break inside a value would end
  // our line early and smuggle the rest in as a line, an entry or a section
  // header of its own. Each CR and LF is stored as a blank instead, so the
  // value keeps its length and everything else on the line survives.
  std::string text = key + '=' + value;
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (IsSectionHeader(text)) return false;

  std::size_t begin = 0, end = 0;
  if (!FindSection(section, begin, end)) {
    // Set apart from what stands above it, and followed by an empty line as
    // every section the module has written.
    EndLastLine();
    if (!lines_.empty() && !IsBlankLine(lines_.back().text)) lines_.push_back(Line{"", kLineBreak});
    lines_.push_back(Line{"[" + section + "]", kLineBreak});
    lines_.push_back(Line{std::move(text), kLineBreak});
    lines_.push_back(Line{"", kLineBreak});
    changed_ = true;
    return true;
  }
  for (std::size_t i = begin; i < end; ++i) {
    if (IsEntryOf(lines_[i].text, key)) {
      if (lines_[i].text != text) {
        lines_[i].text = std::move(text);
        changed_ = true;
      }
      return true;
    }
  }
  // After the last line that says something: blank lines that set the
  // section apart from the next one stay behind it.
  std::size_t at = end;
  while (at > begin && IsBlankLine(lines_[at - 1].text)) --at;
  if (at == lines_.size()) EndLastLine();
  lines_.insert(lines_.begin() + std::ptrdiff_t(at), Line{std::move(text), kLineBreak});
  changed_ = true;
  return true;
}

}  // namespace vc

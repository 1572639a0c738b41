#include "core/services/ini_file.h"

#include <unordered_set>

#include "core/base/strings.h"

namespace vc {

namespace {

bool IsSectionHeader(const std::string& line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Control characters count as blank so that the end-of-file character 26,
// which old editors leave behind, does not survive as a line of its own.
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
  sections_.clear();
  changed_ = false;
  std::unordered_set<std::string> seenNames;
  // Lines of a repeated section go nowhere, as do lines before the first one.
  Section* current = nullptr;  // not owned
  for (std::string& line : SplitLines(bytes)) {
    if (IsSectionHeader(line)) {
      std::string name = line.substr(1, line.size() - 2);
      if (seenNames.insert(UpperAscii(name)).second) {
        sections_.push_back(Section{std::move(name), {}});
        current = &sections_.back();
      } else {
        current = nullptr;
      }
    } else if (current && !IsBlankLine(line)) {
      current->lines.push_back(std::move(line));
    }
  }
}

std::string IniFile::Save() const {
  std::string out;
  for (const Section& section : sections_) {
    if (section.lines.empty()) continue;
    out += '[';
    out += section.name;
    out += "]\r\n";
    for (const std::string& line : section.lines) {
      out += line;
      out += "\r\n";
    }
    out += "\r\n";
  }
  return out;
}

std::size_t IniFile::IndexOfSection(const std::string& name) const {
  std::size_t index = 0;
  while (index < sections_.size() && !EqualsNoCase(sections_[index].name, name)) ++index;
  return index;
}

bool IniFile::FindValue(const std::string& section, const std::string& key,
                        std::string& value) const {
  std::size_t index = IndexOfSection(section);
  if (index == sections_.size()) return false;
  for (const std::string& line : sections_[index].lines) {
    if (IsEntryOf(line, key)) {
      value = line.substr(key.size() + 1);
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
  std::string line = key + '=' + value;
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  if (IsSectionHeader(line)) return false;

  std::size_t index = IndexOfSection(section);
  if (index == sections_.size()) sections_.push_back(Section{section, {}});
  std::vector<std::string>& lines = sections_[index].lines;
  for (std::string& stored : lines) {
    if (IsEntryOf(stored, key)) {
      if (stored != line) {
        stored = std::move(line);
        changed_ = true;
      }
      return true;
    }
  }
  lines.push_back(std::move(line));
  changed_ = true;
  return true;
}

}  // namespace vc

#pragma once
// An INI text held in memory, for files that the host and other modules share
// with us: every line we do not write ourselves is kept verbatim, and the
// text is only rewritten after a stored line really changed.
//
// Reading: lines end at CR LF, CR or LF. A line that begins with '[' and ends
// with ']' opens a section named by the text between them. Every other line
// belongs to the section above it; lines before the first section and blank
// lines (nothing but blanks and control characters, such as a lone
// end-of-file character 26) are dropped. A section whose name repeats an
// earlier one is dropped together with its lines. An entry is a line with a
// '='; its key is the text before the first '='. Section names and keys
// compare without regard to ASCII case.
//
// Writing back (Save): each section that holds a line, as "[name]", its lines
// and one empty line, every line ended by CR LF.
#include <string>
#include <vector>

namespace vc {

class IniFile {
 public:
  // Replaces the whole content and clears Changed(). Takes any bytes and
  // never throws on them.
  void Load(const std::string& bytes);
  // The content in its written form.
  std::string Save() const;
  // True once a write added or altered a line since the last Load.
  bool Changed() const { return changed_; }

  // The value of the first entry `key` in `section`; false when either is
  // missing.
  bool FindValue(const std::string& section, const std::string& key,
                 std::string& value) const;
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;

  // Stores "key=value" in `section`: replaces the first entry of the key in
  // place (the line then takes the caller's letter case of the key) or adds
  // the line at the end of the section; a missing section is added after the
  // last one. Writing the line that is already stored changes nothing.
  // A CR or LF inside the value is stored as a blank. Returns false, and
  // changes nothing, when the line could not be read back as this entry: an
  // empty key, a key holding CR, LF or '=', a section name holding CR or LF,
  // or a line that would read as a section header.
  bool WriteString(const std::string& section, const std::string& key,
                   const std::string& value);

 private:
  struct Section {
    std::string name;
    std::vector<std::string> lines;
  };

  // Position of the section in any ASCII case; sections_.size() when missing.
  std::size_t IndexOfSection(const std::string& name) const;

  std::vector<Section> sections_;
  bool changed_ = false;
};

}  // namespace vc

#pragma once
// An INI text held in memory, for files that the host and other modules share
// with us. The text is kept as it was read, line by line with each line's own
// line break, so that a rewrite changes only the lines we write: comments and
// entries before the first section, repeated sections, blank lines and odd
// line breaks all stay byte for byte where they were.
//
// Reading: lines end at CR LF, CR or LF. A line that begins with '[' and ends
// with ']' opens a section named by the text between them. Every other line
// belongs to the section above it; lines before the first section belong to
// none. Of several sections with the same name only the first is read and
// written; the others are kept as they are. An entry is a line with a '=';
// its key is the text before the first '='. Section names and keys compare
// without regard to ASCII case.
#include <string>
#include <vector>

namespace vc {

class IniFile {
 public:
  // Replaces the whole content and clears Changed(). Takes any bytes and
  // never throws on them.
  void Load(const std::string& bytes);
  // The loaded bytes with our writes applied: exactly the loaded bytes while
  // nothing changed.
  std::string Save() const;
  // True once a write added or altered a line since the last Load.
  bool Changed() const { return changed_; }

  // The value of the first entry `key` in the first section named
  // `section`; false when either is missing.
  bool FindValue(const std::string& section, const std::string& key,
                 std::string& value) const;
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;

  // Stores "key=value" in the first section named `section`: replaces the
  // first entry of the key in place (the line then takes the caller's letter
  // case of the key and keeps its line break) or adds the line after the
  // section's last line that is not blank. A missing section is added at the
  // end of the text, after an empty line, as "[section]", the line and an
  // empty line. New lines end in CR LF; a last line without a line break gets
  // one before anything is added behind it. Writing the line that is already
  // stored changes nothing.
  // A CR or LF inside the value is stored as a blank. Returns false, and
  // changes nothing, when the line could not be read back as this entry: an
  // empty key, a key holding CR, LF or '=', a section name holding CR or LF,
  // or a line that would read as a section header.
  bool WriteString(const std::string& section, const std::string& key,
                   const std::string& value);

 private:
  struct Line {
    std::string text;
    std::string end;  // the line break as read: CR LF, CR, LF, or none at the very end
  };
  // Lines [begin, end) of the first section named `name`, its header not
  // included; false when there is none.
  bool FindSection(const std::string& name, std::size_t& begin, std::size_t& end) const;
  // Gives the last line a line break, so that a line can follow it.
  void EndLastLine();

  std::vector<Line> lines_;
  bool changed_ = false;
};

}  // namespace vc

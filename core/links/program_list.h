#pragma once
// The program chosen per file type: "OpenFileEx.txt" in the folder
// "PLUGINS" beside the host program. Each line is an extension (lower case,
// with its dot), "=" and a program path; the user's choices are stored
// there, and integrators may write it by hand. Lines that are not entries
// are kept as they are.
#include <string>
#include <vector>

namespace vc {

// Full path of "OpenFileEx.txt"; the folder "PLUGINS" beside the host
// program is created when missing.
std::string GetOpenFileExName();

class ProgramList {
 public:
  // The lines of a list text (CR LF, CR or LF end a line).
  static ProgramList FromText(const std::string& text);
  // The list file when it exists; a missing or unreadable file gives an
  // empty list.
  static ProgramList Load(const std::string& path);

  // The program of the first line whose extension matches ext in any
  // letter case, without surrounding blanks; "" when there is none.
  std::string Find(const std::string& ext) const;
  // The first line of ext becomes ext "=" program; without one, such a line
  // is appended. Every other line stays as it is. False, and nothing
  // changes, when the entry could not be read back as itself: an ext
  // holding "=", or a line break in either (Windows allows "=" in a file
  // name, and its entry would be taken for another type).
  bool Set(const std::string& ext, const std::string& program);

  // Every line followed by CR LF.
  std::string Text() const;
  // Writes the list, replacing the file only once the new one is complete;
  // false when it could not be written.
  bool Save(const std::string& path) const;

 private:
  // Index of the first line whose extension is ext, or npos.
  std::size_t IndexOf(const std::string& ext) const;

  std::vector<std::string> lines_;
};

}  // namespace vc

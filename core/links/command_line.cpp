#include "core/links/command_line.h"

#include "core/base/strings.h"
#include "core/links/link_text.h"
#include "core/links/program_search.h"

namespace vc {

namespace {

std::string Unquoted(const std::string& program) {
  const std::string trimmed = Trim(program);
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
    return trimmed.substr(1, trimmed.size() - 2);
  return trimmed;
}

bool IsBatchFile(const std::string& program) {
  const std::string ext = WindowsFileExt(program);
  return ext == ".bat" || ext == ".cmd";
}

}  // namespace

std::string QuoteArgument(const std::string& argument) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\0') break;
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count as escapes only where a double quote follows them.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, '\\');
  quoted += '"';
  return quoted;
}

std::string ProgramCommandLine(const std::string& program, const std::string& file) {
  const std::string path = LocateProgram(Unquoted(program));
  if (path.empty()) return std::string();
  if (IsBatchFile(path) && file.find_first_of("\"%\r\n") != std::string::npos)
    return std::string();
  return QuoteArgument(path) + " " + QuoteArgument(file);
}

}  // namespace vc

#include "core/links/program_list.h"

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "core/platform/paths.h"

namespace vc {

std::string GetOpenFileExName() {
  const std::string folder = HostProgramFolder() + "PLUGINS";
  CurrentPlatform().CreateDirectories(folder);
  return AddTrailingBackslash(folder) + "OpenFileEx.txt";
}

ProgramList ProgramList::FromText(const std::string& text) {
  ProgramList list;
  list.lines_ = SplitLines(text);
  return list;
}

ProgramList ProgramList::Load(const std::string& path) {
  std::string text;
  Platform& platform = CurrentPlatform();
  if (!platform.FileExists(path) || !platform.ReadFile(path, text)) return ProgramList();
  return FromText(text);
}

std::size_t ProgramList::IndexOf(const std::string& ext) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::size_t equals = lines_[i].find('=');
    if (equals != std::string::npos && EqualsNoCase(lines_[i].substr(0, equals), ext)) return i;
  }
  return std::string::npos;
}

std::string ProgramList::Find(const std::string& ext) const {
  const std::size_t i = IndexOf(ext);
  return i == std::string::npos ? std::string() : Trim(lines_[i].substr(lines_[i].find('=') + 1));
}

bool ProgramList::Set(const std::string& ext, const std::string& program) {
  if (ext.find_first_of("=\r\n") != std::string::npos ||
      program.find_first_of("\r\n") != std::string::npos)
    return false;
  const std::size_t i = IndexOf(ext);
  if (i == std::string::npos)
    lines_.push_back(ext + "=" + program);
  else
    lines_[i] = ext + "=" + program;
  return true;
}

std::string ProgramList::Text() const { return JoinLinesCrLf(lines_); }

bool ProgramList::Save(const std::string& path) const {
  return CurrentPlatform().WriteFileReplacing(path, Text());
}

}  // namespace vc

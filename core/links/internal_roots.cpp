#include "core/links/internal_roots.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/base/strings.h"
#include "core/links/link_text.h"
#include "core/platform/platform.h"
#include "core/platform/paths.h"
#include "core/ui/window_system.h"

namespace vc {

namespace {

const char kRootsFileName[] = "_InternalRootsSetupFile.TXT";

// The framework keeps a data folder in its application settings; this
// module never sets it.
const char kDataFolder[] = "";

// A folder path as one flat word: slashes, backslashes and colons dropped.
std::string FlatWord(const std::string& folder) {
  std::string word;
  for (char c : folder)
    if (c != '\\' && c != '/' && c != ':') word += c;
  return word;
}

// The framework's animated wait cursor while a resolution runs (it may
// wait for file servers), the default cursor afterwards.
class WaitCursor {
 public:
  WaitCursor() : windows_(ui::ActiveWindowSystem()) {
    if (windows_) windows_->SetScreenCursor(ui::crWaitAnimated);
  }
  ~WaitCursor() {
    if (windows_) windows_->SetScreenCursor(ui::crDefault);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  ui::WindowSystem* windows_;  // not owned
};

std::string Resolve(const TInternalRootClass& roots, const std::string& link,
                    const std::function<bool(const std::string&)>& exists) {
  WaitCursor wait;
  const std::string text = CleanLinkText(link);
  if (IsUrl(text)) return text;
  const struct {
    const char* marker;
    const std::string& root;
  } markers[] = {{"[SERVER]", roots.ServerRoot}, {"[INTERN]", roots.InternRoot}};
  // An empty root stands for no folder: what it would make of the text is
  // a relative path, which names whatever the current folder holds.
  for (const auto& m : markers) {
    std::string candidate = text;
    ReplaceNoCase(candidate, m.marker, m.root);
    if (m.root.empty() && candidate != text) continue;
    if (exists(candidate)) return candidate;
  }
  // A server path names the same relative path below either root.
  for (const auto& m : markers) {
    if (m.root.empty()) continue;
    std::string candidate = text;
    ReplaceNoCase(candidate, "\\\\", m.root);
    if (exists(candidate)) return candidate;
  }
  return std::string();
}

}  // namespace

std::string GetInternalRootsFileName() {
  return HostProgramFolder() + FlatWord(kDataFolder) + kRootsFileName;
}

void LoadInternalRoots(TInternalRootClass& roots) {
  const std::string fileName = GetInternalRootsFileName();
  std::vector<std::string> lines;
  std::string text;
  Platform& platform = CurrentPlatform();
  if (platform.FileExists(fileName) && platform.ReadFile(fileName, text)) lines = SplitLines(text);
  lines.resize(std::max<std::size_t>(lines.size(), 2));
  roots.ServerRoot = AddTrailingBackslash(lines[0]);
  roots.InternRoot = AddTrailingBackslash(lines[1]);
  SaveInternalRoots(roots);
}

void SaveInternalRoots(const TInternalRootClass& roots) {
  CurrentPlatform().WriteFileReplacing(GetInternalRootsFileName(),
                                       JoinLinesCrLf({roots.ServerRoot, roots.InternRoot}));
}

std::string ResolveInternalFile(const TInternalRootClass& roots, const std::string& link) {
  Platform& platform = CurrentPlatform();
  return Resolve(roots, link, [&](const std::string& path) { return platform.FileExists(path); });
}

std::string ResolveInternalFolder(const TInternalRootClass& roots, const std::string& link) {
  return Resolve(roots, link, [](const std::string& path) { return IsDirectory(path); });
}

}  // namespace vc

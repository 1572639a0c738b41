#include "core/ui/open_dialog.h"

#include "core/base/strings.h"
#include "core/platform/platform.h"
#include "core/ui/window_system.h"

namespace vc::ui {

bool OpenDialog::Execute() { return CurrentWindowSystem().ExecuteOpenDialog(*this); }

std::optional<std::string> FolderToRemember(const OpenDialog& dialog) {
  const std::string folder = ExtractFilePath(dialog.FileName);
  if (dialog.WideFileName.empty()) return folder;
  // The same separators as ExtractFilePath's.
  const std::size_t cut = dialog.WideFileName.find_last_of(u"\\/:");
  const std::u16string wideFolder =
      cut == std::u16string::npos ? std::u16string() : dialog.WideFileName.substr(0, cut + 1);
  if (CurrentPlatform().AnsiToWide(folder) != wideFolder) return std::nullopt;
  return folder;
}

}  // namespace vc::ui

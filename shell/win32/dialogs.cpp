#include "shell/win32/dialogs.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "core/platform/platform.h"
#include "core/ui/form.h"
#include "shell/win32/ole_drop_data.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

std::string OpenDialogFilterList(const std::string& filter) {
  std::string list = filter;
  for (char& c : list)
    if (c == '|') c = '\0';
  list.append(2, '\0');
  return list;
}

namespace {

// The process's current folder, given back when it goes out of scope: the
// open dialog moves it to the chosen file's folder whatever its flags say
// (OFN_NOCHANGEDIR holds only for the save dialog), and the host resolves
// its own relative paths against it.
class CurrentFolderKeeper {
 public:
  CurrentFolderKeeper() {
    const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
    folder_.assign(length, L'\0');
    folder_.resize(length ? ::GetCurrentDirectoryW(length, &folder_[0]) : 0);
  }
  ~CurrentFolderKeeper() {
    if (!folder_.empty()) ::SetCurrentDirectoryW(folder_.c_str());
  }
  CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
  CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

 private:
  std::wstring folder_;
};

std::wstring Wide(const std::string& ansi) {
  const std::u16string text = CurrentPlatform().AnsiToWide(ansi);
  return std::wstring(text.begin(), text.end());
}

// Both file dialogs: the dialog's filter, starting folder, preset name and
// title in, the chosen name out. `run` is GetOpenFileNameW or
// GetSaveFileNameW; `flags` and `defaultExt` say what differs.
template <class Dialog>
bool RunFileDialog(HWND owner, Dialog& dialog, DWORD flags, const std::string& defaultExt,
                   BOOL(WINAPI* run)(OPENFILENAMEW*)) {
  const std::wstring filters = Wide(OpenDialogFilterList(dialog.Filter));
  const std::wstring initialDir = Wide(dialog.InitialDir);
  const std::wstring title = Wide(dialog.Title);
  const std::wstring extension = Wide(defaultExt);
  // Room for any path the dialog can give, long ones included; the preset
  // name is cut to fit.
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring preset = Wide(dialog.FileName);
  preset.copy(file.data(), file.size() - 1);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = dialog.Filter.empty() ? nullptr : filters.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = DWORD(file.size());
  ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
  ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  ofn.Flags = flags;
  if (!run(&ofn)) return false;
  const std::wstring chosen(file.data());
  dialog.WideFileName.assign(chosen.begin(), chosen.end());
  dialog.FileName = CurrentPlatform().WideToAnsi(dialog.WideFileName);
  return true;
}

}  // namespace

bool RunOpenDialog(HWND owner, ui::OpenDialog& dialog) {
  CurrentFolderKeeper keepFolder;
  return RunFileDialog(owner, dialog, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       std::string(), ::GetOpenFileNameW);
}

bool RunSaveDialog(HWND owner, ui::SaveDialog& dialog) {
  // The host resolves its relative paths against the current folder.
  return RunFileDialog(owner, dialog,
                       OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       dialog.DefaultExt, ::GetSaveFileNameW);
}

void ShowOkMessage(HWND owner, const std::string& text, const std::string& caption) {
  ::MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | (owner ? 0u : UINT(MB_TASKMODAL)));
}

// --- the window system's dialogs ---

std::unique_ptr<ui::DropData> Win32WindowSystem::ClipboardData() { return ClipboardDropData(); }

bool Win32WindowSystem::ExecuteOpenDialog(ui::OpenDialog& dialog) {
  return RunOpenDialog(DialogOwner(), dialog);
}

void Win32WindowSystem::ShowPlainMessage(const std::string& text) {
  ShowOkMessage(DialogOwner(), text, ApplicationTitle());
}

void Win32WindowSystem::Beep() { ::MessageBeep(MB_OK); }

}  // namespace vc::win

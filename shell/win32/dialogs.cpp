#include "shell/win32/dialogs.h"

#include <commdlg.h>

#include <vector>

#include "core/ui/form.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

std::string OpenDialogFilterList(const std::string& filter) {
  std::string list = filter;
  for (char& c : list)
    if (c == '|') c = '\0';
  list.append(2, '\0');
  return list;
}

bool RunOpenDialog(HWND owner, ui::OpenDialog& dialog) {
  const std::string filters = OpenDialogFilterList(dialog.Filter);
  // Room for any path the dialog can give; the preset name is cut to fit.
  std::vector<char> file(4096, '\0');
  dialog.FileName.copy(file.data(), file.size() - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = dialog.Filter.empty() ? nullptr : filters.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = DWORD(file.size());
  ofn.lpstrInitialDir = dialog.InitialDir.empty() ? nullptr : dialog.InitialDir.c_str();
  ofn.lpstrTitle = dialog.Title.empty() ? nullptr : dialog.Title.c_str();
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!::GetOpenFileNameA(&ofn)) return false;
  dialog.FileName = file.data();
  return true;
}

void ShowOkMessage(HWND owner, const std::string& text, const std::string& caption) {
  ::MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | (owner ? 0u : UINT(MB_TASKMODAL)));
}

// --- the window system's dialogs ---

bool Win32WindowSystem::ExecuteOpenDialog(ui::OpenDialog& dialog) {
  return RunOpenDialog(DialogOwner(), dialog);
}

void Win32WindowSystem::ShowPlainMessage(const std::string& text) {
  ShowOkMessage(DialogOwner(), text, ApplicationTitle());
}

void Win32WindowSystem::Beep() { ::MessageBeep(MB_OK); }

}  // namespace vc::win

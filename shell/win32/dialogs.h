#pragma once
// The system's dialogs through the ANSI API: the file-open dialog and the
// plain message box.
#include "shell/win32/win32_api.h"

#include <string>

#include "core/ui/open_dialog.h"

namespace vc::win {

// "Vcard|*.VCF" becomes "Vcard\0*.VCF\0\0", the list the dialog reads.
std::string OpenDialogFilterList(const std::string& filter);
// GetOpenFileNameA with the dialog's filter, starting folder, preset file
// name and title: the file must exist. True with dialog.FileName set when
// the user chose a file.
bool RunOpenDialog(HWND owner, ui::OpenDialog& dialog);
// MessageBoxA with one OK button; without an owner the box is modal for
// the whole thread.
void ShowOkMessage(HWND owner, const std::string& text, const std::string& caption);

}  // namespace vc::win

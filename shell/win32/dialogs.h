#pragma once
// The system's dialogs: the file-open dialog (wide, so that a file named in
// any script can be chosen) and the plain message box.
#include "shell/win32/win32_api.h"

#include <string>

#include "core/ui/data_giver.h"
#include "core/ui/open_dialog.h"

namespace vc::win {

// "Vcard|*.VCF" becomes "Vcard\0*.VCF\0\0", the list the dialog reads.
std::string OpenDialogFilterList(const std::string& filter);
// GetOpenFileNameW with the dialog's filter, starting folder, preset file
// name and title: the file must exist. True with dialog.WideFileName and
// its ANSI form dialog.FileName set when the user chose a file. The
// process's current folder is the same after the dialog as before.
bool RunOpenDialog(HWND owner, ui::OpenDialog& dialog);
// GetSaveFileNameW with the dialog's filter, default extension, starting
// folder, proposed name and title; the user confirms replacing a file.
// True with dialog.WideFileName and its ANSI form dialog.FileName set.
bool RunSaveDialog(HWND owner, ui::SaveDialog& dialog);
// MessageBoxA with one OK button; without an owner the box is modal for
// the whole thread.
void ShowOkMessage(HWND owner, const std::string& text, const std::string& caption);

}  // namespace vc::win

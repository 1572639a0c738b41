// The file-open dialog: its filter list, and the real dialog under Wine,
// driven from a second thread.
#include "shell/win32/dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_host.h"
#include "tests/win32/window_driver.h"

namespace vc::win {
namespace {

using test::WindowDriver;

TEST(dialogs, filters_become_a_double_nul_ended_list) {
  EXPECT_EQ(OpenDialogFilterList("Vcard|*.VCF"), std::string("Vcard\0*.VCF\0\0", 13));
  EXPECT_EQ(OpenDialogFilterList("A|*.a|B|*.b"), std::string("A\0*.a\0B\0*.b\0\0", 13));
}

// Types the name into the dialog's file name box and presses a button.
void Answer(WindowDriver& d, const char* title, const std::string& name, int button) {
  HWND dialog = d.WaitForWindow(title, "#32770");
  if (!dialog) return;
  HWND nameBox = ::GetDlgItem(dialog, 0x47C);  // cmb13
  if (!nameBox) nameBox = ::GetDlgItem(dialog, 0x480);  // edt1
  ::SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  ::PostMessageA(::GetDlgItem(dialog, button), BM_CLICK, 0, 0);
  d.WaitUntilHidden(dialog);
}

TEST(dialogs, the_open_dialog_gives_the_chosen_file_or_nothing) {
  test::TempHost cards;
  const std::string card = cards.Write("Müller.vcf", "");
  ui::OpenDialog dialog(nullptr, "OpenDialog1");
  dialog.Filter = "Vcard|*.VCF";
  dialog.FileName = "*.VCF";
  dialog.InitialDir = cards.Folder();
  dialog.Title = "Karte wählen";
  {
    WindowDriver driver([](WindowDriver& d) { Answer(d, "Karte wählen", "Müller.vcf", IDOK); });
    EXPECT_TRUE(RunOpenDialog(nullptr, dialog));
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(dialog.FileName, card);

  {
    WindowDriver driver([](WindowDriver& d) { Answer(d, "Karte wählen", "", IDCANCEL); });
    EXPECT_FALSE(RunOpenDialog(nullptr, dialog));
    EXPECT_FALSE(driver.NetFired());
  }
}

std::wstring WideOf(const std::string& ansi) {
  std::wstring wide(ansi.size(), L'\0');
  wide.resize(::MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), &wide[0], int(wide.size())));
  return wide;
}

std::wstring CurrentFolder() {
  wchar_t folder[MAX_PATH * 2] = {};
  ::GetCurrentDirectoryW(MAX_PATH * 2, folder);
  return folder;
}

TEST(dialogs, a_file_named_in_cyrillic_is_chosen_and_the_current_folder_stays_where_it_was) {
  test::TempHost cards, elsewhere;
  const std::wstring name = L"\x0418\x0432\x0430\x043D \x041F\x0435\x0442\x0440\x043E\x0432.vcf";
  const std::wstring path = WideOf(cards.Folder()) + name;
  ::CloseHandle(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  const std::wstring before = CurrentFolder();
  ASSERT_TRUE(::SetCurrentDirectoryW(WideOf(elsewhere.Folder()).c_str()));
  const std::wstring hostFolder = CurrentFolder();
  ui::OpenDialog dialog(nullptr, "OpenDialog1");
  dialog.Filter = "Vcard|*.VCF";
  dialog.InitialDir = cards.Folder();
  dialog.Title = "Karte wählen";
  bool chosen = false;
  {
    WindowDriver driver([&name](WindowDriver& d) {
      HWND box = d.WaitForWindow("Karte wählen", "#32770");
      if (!box) return;
      HWND nameBox = ::GetDlgItem(box, 0x47C);  // cmb13
      if (!nameBox) nameBox = ::GetDlgItem(box, 0x480);  // edt1
      ::SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
      ::PostMessageA(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
      d.WaitUntilHidden(box);
    });
    chosen = RunOpenDialog(nullptr, dialog);
    EXPECT_FALSE(driver.NetFired());
  }
  const std::wstring after = CurrentFolder();
  ::SetCurrentDirectoryW(before.c_str());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(std::wstring(dialog.WideFileName.begin(), dialog.WideFileName.end()), path);
  EXPECT_EQ(dialog.FileName, cards.Folder() + "???? ??????.vcf");
  // The host resolves its own relative paths against it.
  EXPECT_EQ(after, hostFolder);
}

}  // namespace
}  // namespace vc::win

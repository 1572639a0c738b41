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

}  // namespace
}  // namespace vc::win

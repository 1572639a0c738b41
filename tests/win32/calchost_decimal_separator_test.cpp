// calchost.exe --decimal-separator: the module sees the separator, the
// user's own setting never changes, not even while calchost runs or when
// it is ended from outside.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/host_records.h"
#include "tests/support/temp_host.h"
#include "tests/win32/calchost_process.h"
#include "tests/win32/module_files.h"
#include "tests/win32/time_scale.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

// The user's setting as it is stored; "<none>" when it is not.
std::string UsersDecimalSeparator() {
  char value[16] = {};
  DWORD size = sizeof value;
  if (::RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\International", "sDecimal", RRF_RT_REG_SZ,
                     nullptr, value, &size) != ERROR_SUCCESS)
    return "<none>";
  return value;
}

std::string IniPath() { return test::TestProgramFolder() + "UserMode.INI"; }

TEST(calchost_decimal_separator, the_module_sees_it_and_the_users_setting_never_changes) {
  const std::string users = UsersDecimalSeparator();
  test::TempHost host;
  host.Write("card.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Hans;;;\r\nEND:VCARD\r\n");
  host.Write("lines.txt",
             "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"Stueck\"\r\n\"SecondField\"\r\n"
             "\"@@DATADEF END@@\"\r\n\"Pos.\",\"Stueck\",\"SecondField\",\r\n\"1\",\"2.5\",\"\",\r\n");
  {
    std::ofstream ini(IniPath(), std::ios::binary);
    ini << test::TargetSettings(0, 1, 2, 3);
  }
  // The import commits the order lines with the module's separator in the
  // quantity.
  const test::CalchostResult imported = test::RunCalchost(
      {"run", "--decimal-separator", ";", "--card", host.Path("card.vcf"), "--data",
       host.Path("lines.txt")});
  ::DeleteFileA(IniPath().c_str());
  EXPECT_EQ(imported.exitCode, 0u) << imported.output;
  EXPECT_NE(imported.output.find("Stueck=\"2;5\""), std::string::npos) << imported.output;
  EXPECT_EQ(UsersDecimalSeparator(), users);

  // A run ended from outside while its window waits for the user.
  test::CalchostProcess waiting({"run", "--decimal-separator", ";"});
  ASSERT_TRUE(waiting.Started());
  HWND window = nullptr;
  for (int i = 0; i < 200 * test::TimeScale() && !window; ++i) {
    HWND found = ::FindWindowA("VcardModuleForm", "Vcard");
    if (found && ::IsWindowVisible(found)) window = found;
    else ::Sleep(50);
  }
  EXPECT_TRUE(window != nullptr) << waiting.Output();
  EXPECT_EQ(UsersDecimalSeparator(), users) << "while the module runs";
  waiting.Kill();
  EXPECT_EQ(UsersDecimalSeparator(), users) << "after calchost was ended";
}

}  // namespace
}  // namespace vc

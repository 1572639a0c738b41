// The real module under a Pascal-family host's floating-point settings
// (x87 $1332, MXCSR $1920: invalid operation, division by zero and overflow
// trap): order lines and context values with numbers that overflow, are
// negative zero or empty, the message box with its height cap and monitor
// fit, the window's own fit, the import with its sound. The host survives
// and gets its settings back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/host/exchange_table.h"
#include "core/platform/floating_point.h"
#include "tests/support/host_records.h"
#include "tests/support/temp_host.h"
#include "tests/win32/calchost_process.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

const char kOrderLines[] =
    "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"Stueck\"\r\n\"Einzelpreis\"\r\n\"SecondField\"\r\n"
    "\"@@DATADEF END@@\"\r\n\"Pos.\",\"Stueck\",\"Einzelpreis\",\"SecondField\",\r\n"
    "\"1\",\"1e400\",\"-0\",\"\",\r\n\"2\",\"\",\"-1.5e-400\",\"\",\r\n";
const char kCard[] = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Hans;;;\r\nEND:VCARD\r\n";

std::string IniPath() { return test::TestProgramFolder() + "UserMode.INI"; }

TEST(host_floating_point, the_dll_under_unmasked_exceptions_runs_its_windows_and_gives_the_settings_back) {
  ::DeleteFileA(IniPath().c_str());  // no targets: F3 brings the message box
  ExchangeTable table = test::HostTable(test::HelperLines());
  for (const auto& [ident, value] : {std::pair<const char*, const char*>{"CANCOMPRESS", "1"},
                                     {"CPSTEUERHIGH", "1e400"},
                                     {"CPSTEUERLOW", "-0"},
                                     {"Netto", ""}}) {
    table.Append();
    table.SetIdent(std::string(ident));
    table.SetValueB(std::string(value));
  }
  table.Append();
  table.SetIdent(std::string("DATA"));
  table.SetValueA(std::string(kOrderLines));
  test::HostExchange map(table);
  test::LoadedModule module;
  ASSERT_TRUE(module.Loaded());
  bool boxShown = false;

  vc::FloatingPointSettings given, back;
  {
    test::WindowDriver driver([&](test::WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      test::WindowDriver::PostKey(form, VK_F3);
      HWND box = d.WaitForWindow("win32_tests", "VcardModuleDialog");
      if (!box) return;
      boxShown = true;
      ::PostMessageA(test::WindowDriver::FindChild(box, "BUTTON", "Schließen"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(box);
      test::WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    });
    WriteFloatingPointSettings(FloatingPointSettings{0x1332, 0x1920});
    given = ReadFloatingPointSettings();
    module.Run(map.Name());
    back = ReadFloatingPointSettings();
    WriteFloatingPointSettings(FloatingPointSettings{0x037F, 0x1F80});
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(back.x87, given.x87);
  EXPECT_EQ(back.mxcsr, given.mxcsr);
}

TEST(host_floating_point, calchost_runs_the_import_under_the_hosts_control_word_and_checks_it) {
  test::TempHost host;
  host.Write("card.vcf", kCard);
  host.Write("lines.txt", kOrderLines);
  {
    std::ofstream ini(IniPath(), std::ios::binary);
    ini << test::TargetSettings(0, 1, 2, 3);
  }
  const test::CalchostResult run = test::RunCalchost(
      {"run", "--fpu-control", "0x1332", "--card", host.Path("card.vcf"), "--data",
       host.Path("lines.txt"), "--set", "CANCOMPRESS=1", "--set", "CPSTEUERHIGH=1e400", "--set",
       "CPSTEUERLOW=-0"});
  ::DeleteFileA(IniPath().c_str());
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  // Bit 6 of the x87 control word is reserved: processors read $1332 back as
  // $1372, the emulated 32-bit test machine as it was written.
  const std::string mxcsr = sizeof(void*) == 8 ? ", MXCSR 0x1920" : "";
  const bool givenBack =
      run.output.find("floating-point settings given back: x87 0x1372" + mxcsr) != std::string::npos ||
      run.output.find("floating-point settings given back: x87 0x1332" + mxcsr) != std::string::npos;
  EXPECT_TRUE(givenBack) << run.output;
  EXPECT_NE(run.output.find("\"WRITE\""), std::string::npos) << run.output;
}

}  // namespace
}  // namespace vc

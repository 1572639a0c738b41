// The whole call under a Pascal-family host's floating-point settings
// (exceptions unmasked): every place that computes with floating point
// runs, the process survives, and the host gets its settings back.
#include <gtest/gtest.h>

#include "core/host/exchange_table.h"
#include "core/platform/floating_point.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/module_run.h"
#include "tests/support/host_map.h"
#include "tests/support/host_records.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

#if defined(__i386__) || defined(__x86_64__)

const char kCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Hans;;;\r\nTEL;TYPE=WORK:030 1234\r\nEND:VCARD\r\n";

// Order lines whose numbers overflow, are negative zero or empty, in
// columns of decimal kinds.
const char kOrderLines[] =
    "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"Stueck\"\r\n\"Einzelpreis\"\r\n\"SecondField\"\r\n"
    "\"@@DATADEF END@@\"\r\n\"Pos.\",\"Stueck\",\"Einzelpreis\",\"SecondField\",\r\n"
    "\"1\",\"1e400\",\"-0\",\"\",\r\n\"2\",\"\",\"-1.5e-400\",\"\",\r\n";

TEST(host_floating_point, a_host_with_unmasked_exceptions_survives_every_computing_path) {
  test::TempHost host;
  host.Write("card.vcf", kCard);
  // First without targets: the message box (its height cap of 70 % of the
  // monitor, its fit to the monitor); then with them: the import, the sound,
  // the packed commit.
  for (const std::string& ini : {std::string(), test::TargetSettings(0, 1, 2, 3)}) {
    host.Write("UserMode.INI", ini);
    test::HostMap map;
    map.Write(test::AutoImportTable(host.Path("card.vcf"), kOrderLines,
                                    {{"CANCOMPRESS", "1"}, {"CPSTEUERHIGH", "1e400"},
                                     {"CPSTEUERLOW", "-0"}, {"Netto", ""}}));
    ui::HeadlessWindowSystem windows;
    ui::ScopedWindowSystem scope(windows);

    WriteFloatingPointSettings(FloatingPointSettings{0x1332, 0x1920});
    const FloatingPointSettings given = ReadFloatingPointSettings();
    RunCalcModule(map.Name().c_str());
    const FloatingPointSettings back = ReadFloatingPointSettings();
    WriteFloatingPointSettings(FloatingPointSettings{0x037F, 0x1F80});

    EXPECT_EQ(back.x87, given.x87);
    EXPECT_EQ(back.mxcsr, given.mxcsr);
    const bool imported = !ini.empty();
    EXPECT_EQ(windows.LogLines("message: ").size(), imported ? 0u : 1u);
    EXPECT_EQ(windows.LogLines("sound: ").size(), imported ? 1u : 0u);
    ExchangeTable back_table = map.Table();
    EXPECT_EQ(back_table.Locate("ACTION"), imported);
  }
}

#endif

}  // namespace
}  // namespace vc

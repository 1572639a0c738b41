// A host that calls all day: 200 headless calls that each import a card
// and commit packed order lines, under LeakSanitizer. What the calls hold
// on to after a warm-up must stay flat, and nothing may leak.
#include <sanitizer/lsan_interface.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "core/host/exchange_table.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/module_run.h"
#include "tests/support/host_map.h"
#include "tests/support/host_records.h"
#include "tests/support/temp_host.h"

// The sanitizer allocator's count of bytes handed out and not yet freed
// (its header does not come with gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace vc {
namespace {

const char kOrderLines[] =
    "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"Stueck\"\r\n\"SecondField\"\r\n\"@@DATADEF END@@\"\r\n"
    "\"Pos.\",\"Stueck\",\"SecondField\",\r\n\"1\",\"2.5\",\"\",\r\n\"2\",\"1\",\"\",\r\n";

TEST(soak, two_hundred_calls_stay_flat_and_leak_nothing) {
  constexpr int kCalls = 200, kWarm = 40;
  test::TempHost host;
  host.Write("card.vcf",
             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Hans;;;\r\nTEL;TYPE=WORK:030 1234\r\n"
             "ADR;TYPE=WORK:;;Hauptstr. 1;Berlin;;10115;\r\nEND:VCARD\r\n");
  host.Write("UserMode.INI", test::TargetSettings(0, 1, 2, 3));
  const ExchangeTable hostTable = test::AutoImportTable(host.Path("card.vcf"), kOrderLines,
                                                        {{"CANCOMPRESS", "1"}, {"CPID", "42"}});
  std::size_t warm = 0;
  int committed = 0;
  for (int call = 1; call <= kCalls; ++call) {
    {
      test::HostMap map;
      map.Write(hostTable);
      ui::HeadlessWindowSystem windows;
      ui::ScopedWindowSystem scope(windows);
      RunCalcModule(map.Name().c_str());
      ExchangeTable back = map.Table();
      if (back.Locate("ACTION")) ++committed;
    }
    if (call == kWarm) warm = __sanitizer_get_current_allocated_bytes();
  }
  const std::size_t end = __sanitizer_get_current_allocated_bytes();
  EXPECT_EQ(committed, kCalls);
  const long long perCall = (static_cast<long long>(end) - static_cast<long long>(warm)) /
                            (kCalls - kWarm);
  EXPECT_LE(perCall, 4096) << "bytes held per call after call " << kWarm;
  RecordProperty("bytes_per_call", std::to_string(perCall));
  std::printf("held per call after call %d: %lld bytes\n", kWarm, perCall);
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace
}  // namespace vc

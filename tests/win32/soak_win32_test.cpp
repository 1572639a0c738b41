// A host that calls all day, under Wine: calchost.exe calls the real module
// 50 times in one process, each call importing a card (with its sound) and
// committing packed order lines, once with the library kept loaded and once
// loaded and freed around every call. After a warm-up, what the process
// holds grows by at most 4 KB per call, and no GDI object stays behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/host_records.h"
#include "tests/support/temp_host.h"
#include "tests/win32/calchost_process.h"
#include "tests/win32/module_files.h"

namespace vc {
namespace {

struct Growth {
  bool read = false;
  long long privateBytes = 0, heapBytes = 0;
  int gdiAtWarm = -1, gdiAtEnd = -1;
};

// From calchost's report: "growth per call from call 10 to call 50: private
// P bytes, heap H bytes" and the "GDI n" of the calls named there.
Growth ReadGrowth(const std::string& output) {
  Growth growth;
  std::istringstream lines(output);
  int warm = 0, last = 0;
  for (std::string line; std::getline(lines, line);)
    if (std::sscanf(line.c_str(),
                    "growth per call from call %d to call %d: private %lld bytes, heap %lld bytes",
                    &warm, &last, &growth.privateBytes, &growth.heapBytes) == 4) {
      growth.read = true;
      break;
    }
  std::istringstream again(output);
  for (std::string line; std::getline(again, line);) {
    int call = 0;
    if (std::sscanf(line.c_str(), "call %d:", &call) != 1) continue;
    const std::size_t gdi = line.find(", GDI ");
    if (gdi == std::string::npos) continue;
    const int count = std::atoi(line.c_str() + gdi + 6);
    if (call == warm) growth.gdiAtWarm = count;
    if (call == last) growth.gdiAtEnd = count;
  }
  return growth;
}

TEST(soak, fifty_calls_with_the_library_kept_or_reloaded_hold_no_more_than_4_kb_each) {
  test::TempHost host;
  host.Write("card.vcf",
             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Hans;;;\r\nTEL;TYPE=WORK:030 1234\r\nEND:VCARD\r\n");
  host.Write("lines.txt",
             "\"@@DATADEF START@@\"\r\n\"Pos.\"\r\n\"Stueck\"\r\n\"SecondField\"\r\n"
             "\"@@DATADEF END@@\"\r\n\"Pos.\",\"Stueck\",\"SecondField\",\r\n\"1\",\"2.5\",\"\",\r\n");
  const std::string ini = test::TestProgramFolder() + "UserMode.INI";
  {
    std::ofstream out(ini, std::ios::binary);
    out << test::TargetSettings(0, 1, 2, 3);
  }
  for (const bool reload : {false, true}) {
    std::vector<std::string> args{"run", "--repeat", "50", "--card", host.Path("card.vcf"),
                                  "--data", host.Path("lines.txt"), "--set", "CANCOMPRESS=1"};
    if (reload) args.push_back("--reload");
    const test::CalchostResult run = test::RunCalchost(args, 180000);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const Growth growth = ReadGrowth(run.output);
    const char* path = reload ? "reloaded" : "kept loaded";
    ASSERT_TRUE(growth.read) << path << "\n" << run.output;
    EXPECT_LE(growth.privateBytes, 4096) << path << "\n" << run.output;
    EXPECT_LE(growth.heapBytes, 4096) << path << "\n" << run.output;
    EXPECT_LE(growth.gdiAtEnd, growth.gdiAtWarm) << path << "\n" << run.output;
    EXPECT_NE(run.output.find("\"WRITE\""), std::string::npos) << path;
  }
  ::DeleteFileA(ini.c_str());
}

}  // namespace
}  // namespace vc

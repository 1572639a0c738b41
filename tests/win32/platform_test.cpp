// The Windows platform as Wine runs it: the code page every string assumes.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/platform/platform.h"

namespace vc {
namespace {

TEST(win32_platform, runs_with_the_western_european_ansi_code_page) {
  EXPECT_EQ(::GetACP(), 1252u);
}

TEST(win32_platform, converts_umlauts_and_best_fits_missing_letters) {
  Platform& p = DefaultPlatform();
  EXPECT_EQ(p.WideToAnsi(u"M\u00fcller \u20ac"), "Müller €");
  EXPECT_EQ(p.AnsiToWide("Stra\xDF" "e"), u"Stra\u00dfe");
  EXPECT_EQ(p.WideToAnsi(u"\u4e2d"), "?");
}

TEST(win32_platform, knows_the_program_file_of_the_process) {
  std::string path = DefaultPlatform().HostProgramPath();
  ASSERT_GE(path.size(), 4u);
  EXPECT_EQ(path.substr(path.size() - 4), ".exe");
}

}  // namespace
}  // namespace vc

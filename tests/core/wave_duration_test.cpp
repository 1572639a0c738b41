#include "core/ui/wave_duration.h"

#include <gtest/gtest.h>

#include <string>

#include "module/forms/wave.h"

namespace vc::ui {
namespace {

TEST(wave_duration, is_the_data_over_the_bytes_per_second_rounded_up) {
  const std::string chime = MakeImportSound();
  EXPECT_EQ(WaveDurationMs(chime), 167);  // 29,400 bytes at 176,400 bytes per second
  // A chunk before the format, of odd length and so padded, is passed over.
  std::string extra = chime.substr(0, 12) + "LIST" + std::string("\3\0\0\0abc\0", 8) +
                      chime.substr(12);
  EXPECT_EQ(WaveDurationMs(extra), 167);
  for (const std::string& bad : {std::string(), std::string("RIFF"), chime.substr(0, 20),
                                 std::string("RIFX") + chime.substr(4)})
    EXPECT_EQ(WaveDurationMs(bad), 0) << bad.size();
}

}  // namespace
}  // namespace vc::ui

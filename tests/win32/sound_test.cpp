// Sound from memory: the module's chime plays from a copy of its own, a
// second sound replaces the first, and the end of a call frees the copy.
#include "shell/win32/sound.h"

#include "shell/win32/win32_api.h"

#include <gtest/gtest.h>

#include "module/forms/wave.h"

namespace vc::win {
namespace {

TEST(sound, a_sound_plays_from_a_copy_that_outlives_the_callers_bytes) {
  const std::string original = MakeImportSound();
  {
    std::string chime = original;
    ASSERT_EQ(chime.size(), 29444u);
    PlayWaveFromMemory(chime);
    chime.assign(chime.size(), '\0');  // the caller's bytes may change or go at once
  }
  EXPECT_TRUE(PlayingWaveCopy() == original) << "the system reads a copy of its own";
  PlayWaveFromMemory(std::string());  // nothing to play stops the sound
  PlayWaveFromMemory(MakeImportSound());
  FinishWave();
  EXPECT_EQ(PlayingWaveCopy(), std::string()) << "the end of a call frees the copy";
  FinishWave();  // nothing left to finish
  EXPECT_EQ(PlayingWaveCopy(), std::string());
}

}  // namespace
}  // namespace vc::win

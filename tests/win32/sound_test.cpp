// Sound from memory: the module's chime plays, a second sound replaces the
// first, and the copy is freed when the library lets go.
#include "shell/win32/sound.h"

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
  PlayWaveFromMemory(MakeImportSound());
  PlayWaveFromMemory(std::string());  // nothing to play stops the sound
  StopWaveAndRelease();
  EXPECT_EQ(PlayingWaveCopy(), std::string()) << "the copy is freed with the library";
  StopWaveAndRelease();
  SUCCEED();
}

}  // namespace
}  // namespace vc::win

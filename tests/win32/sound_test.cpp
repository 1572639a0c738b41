// Sound from memory: the module's chime plays, a second sound replaces the
// first, and the end of a call waits for the sound to play out, at most its
// length, before the copy is freed.
#include "shell/win32/sound.h"

#include "shell/win32/win32_api.h"

#include <gtest/gtest.h>

#include "core/ui/wave_duration.h"

#include "module/forms/wave.h"

namespace vc::win {
namespace {

TEST(sound, a_sound_plays_from_a_copy_that_outlives_the_callers_bytes) {
  {
    std::string chime = MakeImportSound();
    ASSERT_EQ(chime.size(), 29444u);
    PlayWaveFromMemory(chime);
    chime.assign(chime.size(), '\0');  // the caller's bytes may change or go at once
  }
  PlayWaveFromMemory(std::string());  // nothing to play stops the sound
  PlayWaveFromMemory(MakeImportSound());
  const ULONGLONG started = ::GetTickCount64();
  FinishWave();
  const ULONGLONG waited = ::GetTickCount64() - started;
  EXPECT_LE(waited, ULONGLONG(ui::WaveDurationMs(MakeImportSound())) + 100);
  const ULONGLONG again = ::GetTickCount64();
  FinishWave();  // nothing left: no wait
  EXPECT_LT(::GetTickCount64() - again, 50u);
}

}  // namespace
}  // namespace vc::win

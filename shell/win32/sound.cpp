#include "shell/win32/sound.h"

#include "shell/win32/win32_api.h"
#include <mmsystem.h>

namespace vc::win {

namespace {

// On the heap and freed only by StopWaveAndRelease: a static string would be
// destroyed at process exit while the player thread may still read it.
std::string* g_playing = nullptr;

void StopSound() { ::PlaySoundA(nullptr, nullptr, 0); }

}  // namespace

void PlayWaveFromMemory(const std::string& waveFile) {
  // Only a stopped sound lets go of the bytes it was reading.
  StopSound();
  if (waveFile.empty()) return;
  if (!g_playing) g_playing = new std::string;
  *g_playing = waveFile;
  ::PlaySoundA(g_playing->data(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

std::string PlayingWaveCopy() { return g_playing ? *g_playing : std::string(); }

void StopWaveAndRelease() {
  StopSound();
  delete g_playing;
  g_playing = nullptr;
}

}  // namespace vc::win

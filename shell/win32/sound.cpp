#include "shell/win32/sound.h"

#include "shell/win32/win32_api.h"
#include <mmsystem.h>

#include "core/ui/wave_duration.h"

namespace vc::win {

namespace {

// On the heap and freed only by FinishWave: a static string would be
// destroyed at process exit while the player thread may still read it.
std::string* g_playing = nullptr;
ULONGLONG g_endsAt = 0;  // GetTickCount64 when the sound has played out

// No sound plays longer than this is waited for.
constexpr ULONGLONG kLongestWait = 2000;

void StopSound() { ::PlaySoundA(nullptr, nullptr, 0); }

}  // namespace

void PlayWaveFromMemory(const std::string& waveFile) {
  // Only a stopped sound lets go of the bytes it was reading.
  StopSound();
  if (waveFile.empty()) return;
  if (!g_playing) g_playing = new std::string;
  *g_playing = waveFile;
  g_endsAt = ::GetTickCount64() + ULONGLONG(ui::WaveDurationMs(*g_playing));
  ::PlaySoundA(g_playing->data(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

std::string PlayingWaveCopy() { return g_playing ? *g_playing : std::string(); }

void FinishWave() {
  if (!g_playing) return;
  const ULONGLONG now = ::GetTickCount64();
  if (g_endsAt > now) ::Sleep(DWORD(g_endsAt - now < kLongestWait ? g_endsAt - now : kLongestWait));
  StopSound();
  delete g_playing;
  g_playing = nullptr;
}

}  // namespace vc::win

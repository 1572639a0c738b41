#pragma once
// Sound from a WAVE file in memory, played asynchronously. The system reads
// the bytes while the sound plays, after the caller (and even the window
// that started it) may be gone, so one process-wide copy is kept until the
// sound was stopped.
#include <string>

namespace vc::win {

// Stops the sound that plays, keeps a copy of waveFile and starts it
// (asynchronous, no default sound when the data cannot be played).
void PlayWaveFromMemory(const std::string& waveFile);
// Stops the sound and frees the copy (library unload).
void StopWaveAndRelease();
// The copy of the wave last started, which the system reads while it
// plays; empty before the first sound and after StopWaveAndRelease.
std::string PlayingWaveCopy();

}  // namespace vc::win

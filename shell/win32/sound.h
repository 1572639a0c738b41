#pragma once
// Sound from a WAVE file in memory, played asynchronously. The system reads
// the bytes while the sound plays, after the caller (and even the window
// that started it) may be gone, so one process-wide copy is kept until the
// sound has ended.
#include <string>

namespace vc::win {

// Stops the sound that plays, keeps a copy of waveFile and starts it
// (asynchronous, no default sound when the data cannot be played).
void PlayWaveFromMemory(const std::string& waveFile);
// Lets the sound that plays end (waiting at most the rest of its length),
// stops it and frees the copy. The end of each module call: the host may
// unload the library right after, and the library's unloading must not
// call into the sound system, whose threads may wait for the loader lock.
void FinishWave();
// The copy of the wave last started, which the system reads while it
// plays; empty before the first sound and after FinishWave.
std::string PlayingWaveCopy();

}  // namespace vc::win

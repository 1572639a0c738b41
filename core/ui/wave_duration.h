#pragma once
// How long a sound plays: what a caller that must outlive the sound (the
// module call, after which the library may go) waits for.
#include <string_view>

namespace vc::ui {

// Milliseconds of a RIFF WAVE file (its data bytes over the bytes per
// second of its format chunk), rounded up; 0 when the bytes are not such
// a file.
int WaveDurationMs(std::string_view waveFile);

}  // namespace vc::ui

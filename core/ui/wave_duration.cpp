/*
 * Reads the format chunk and the data chunk size of a RIFF WAVE file to compute how long it plays,
 * in milliseconds.
 */
#include "core/ui/wave_duration.h"

#include <cstdint>

namespace vc::ui {

namespace {

std::uint32_t U32At(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

}  // namespace

int WaveDurationMs(std::string_view wave) {
  if (wave.size() < 12 || wave.substr(0, 4) != "RIFF" || wave.substr(8, 4) != "WAVE") return 0;
  std::uint32_t bytesPerSecond = 0, dataBytes = 0;
  for (std::size_t at = 12; at + 8 <= wave.size();) {
    const std::string_view id = wave.substr(at, 4);
    const std::uint32_t size = U32At(wave, at + 4);
    if (id == "fmt " && size >= 12 && at + 16 <= wave.size()) bytesPerSecond = U32At(wave, at + 16);
    // A data chunk's declared size is kept even when the chunk runs past the end and stops the
    // walk.
    if (id == "data") dataBytes = size;
    if (size > wave.size() - at - 8) break;
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  if (bytesPerSecond == 0) return 0;
  // Rounds up in 64 bits: 22051 bytes at 44100 bytes per second give 501 ms.
  return int((std::uint64_t(dataBytes) * 1000 + bytesPerSecond - 1) / bytesPerSecond);
}

}  // namespace vc::ui

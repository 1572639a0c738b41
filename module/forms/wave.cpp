#include "module/forms/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/platform/platform.h"
#include "core/ui/window_system.h"

namespace vc {

void TWaveData::LoadFromFile(const std::string& path) {
  std::string bytes;
  if (CurrentPlatform().FileExists(path) && CurrentPlatform().ReadFile(path, bytes))
    bytes_ = std::move(bytes);
}

void TWaveData::Play() const {
  if (!bytes_.empty()) ui::CurrentWindowSystem().PlayWave(bytes_);
}

void TWave::Play() {
  if (OnPlay) OnPlay(*this);
  WaveData.Play();
}

namespace {

void PutU16(std::string& out, std::uint16_t v) {
  out += char(v & 0xFF);
  out += char(v >> 8);
}

void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, std::uint16_t(v & 0xFFFF));
  PutU16(out, std::uint16_t(v >> 16));
}

}  // namespace

std::string MakeImportSound() {
  const std::uint32_t rate = 44100, channels = 2, bits = 16;
  const std::uint32_t dataBytes = 29400;
  const std::uint32_t frames = dataBytes / (channels * bits / 8);
  std::string wav;
  wav.reserve(44 + dataBytes);
  wav += "RIFF";
  PutU32(wav, 36 + dataBytes);
  wav += "WAVEfmt ";
  PutU32(wav, 16);
  PutU16(wav, 1);  // PCM
  PutU16(wav, std::uint16_t(channels));
  PutU32(wav, rate);
  PutU32(wav, rate * channels * bits / 8);
  PutU16(wav, std::uint16_t(channels * bits / 8));
  PutU16(wav, std::uint16_t(bits));
  wav += "data";
  PutU32(wav, dataBytes);
  // Two rising notes, each with a quick attack and a soft decay.
  const double kPi = 3.14159265358979323846;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double t = double(i) / rate;
    const bool second = i >= frames / 2;
    const double local = second ? t - double(frames / 2) / rate : t;
    const double freq = second ? 1318.5 : 987.8;
    const double span = double(frames / 2) / rate;
    const double envelope = std::min(1.0, local / 0.004) * std::exp(-4.0 * local / span);
    const double sample = 0.35 * envelope * std::sin(2 * kPi * freq * local);
    const auto value = std::int16_t(std::lround(sample * 32767));
    PutU16(wav, std::uint16_t(value));  // left
    PutU16(wav, std::uint16_t(value));  // right
  }
  return wav;
}

}  // namespace vc

#pragma once
// A sound the window carries: one complete RIFF WAVE file in memory, played
// asynchronously through the window system.
#include <functional>
#include <string>

#include "core/ui/component.h"

namespace vc {

class TWaveData {
 public:
  void Clear() { bytes_.clear(); }
  void SetBytes(std::string bytes) { bytes_ = std::move(bytes); }
  // Loads the whole file when it exists; an empty file leaves it empty.
  void LoadFromFile(const std::string& path);
  const std::string& Bytes() const { return bytes_; }
  bool Empty() const { return bytes_.empty(); }
  // Starts the sound and returns at once; nothing happens when empty.
  void Play() const;

 private:
  std::string bytes_;
};

class TWave : public ui::Component {
 public:
  TWave(Component* owner, std::string name) : Component(owner, "TWave", std::move(name)) {}
  TWaveData WaveData;
  std::function<void(TWave&)> OnPlay;
  void Play();
};

// The short chime played after an automatic import: PCM, 2 channels,
// 44,100 Hz, 16 bits, 29,400 bytes of samples (29,444 bytes as a file).
std::string MakeImportSound();

}  // namespace vc

// Any bytes load and save back unchanged; a key that is accepted reads back
// after a save and a new load; writing the same entry again changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/services/ini_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string WithoutLineBreaks(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeBool() ? "MODE" : input.ConsumeRandomLengthString(16);
  const std::string key = input.ConsumeRandomLengthString(32);
  const std::string value = input.ConsumeRandomLengthString(64);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  vc::IniFile ini;
  ini.Load(bytes);
  Check(ini.Save() == bytes);
  const bool accepted = ini.WriteString(section, key, value);
  if (!accepted) Check(!ini.Changed() && ini.Save() == bytes);
  const std::string saved = ini.Save();

  vc::IniFile reloaded;
  reloaded.Load(saved);
  Check(reloaded.Save() == saved);
  if (accepted) {
    std::string readBack;
    Check(reloaded.FindValue(section, key, readBack));
    Check(readBack == WithoutLineBreaks(value));
    Check(reloaded.WriteString(section, key, value));
    Check(!reloaded.Changed());
  }
  return 0;
}

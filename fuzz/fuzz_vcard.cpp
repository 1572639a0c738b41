// The card reader on arbitrary file bytes: it must neither crash nor throw,
// and always hand back 44 lines of which none holds a line break.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/vcard/vcard_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Let the size move one target across the edges of the twenty lines.
  const vc::ContactTargets targets{int(size % 23) - 2, 1, 1, 19};
  const auto lines = vc::ReadVCardAddressLinesFromBytes(bytes, targets);
  if (lines.size() != std::size_t(vc::kAddressLineCount) || lines[0] != "2") std::abort();
  for (const auto& line : lines)
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
  return 0;
}

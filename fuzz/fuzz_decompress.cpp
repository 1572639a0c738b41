// Stored values from the host: any bytes either inflate whole and checked,
// come back unchanged (no packed header) or are refused as damaged or too
// large, and what the module compresses always inflates again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/host/value_compression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string stored(reinterpret_cast<const char*>(data), size);
  std::string value;
  try {
    value = vc::DecompressStream(stored);
  } catch (const vc::CompressionError&) {
    return 0;  // damaged, or unpacks beyond the largest order
  }
  const std::string packed = vc::CompressStream(value);
  if (packed.size() < 2 || packed[0] != '\x78' || packed[1] != '\x01') std::abort();
  if (vc::DecompressStream(packed) != value) std::abort();
  return 0;
}

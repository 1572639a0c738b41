// The 6-bit blob text and the field escapes: any bytes survive the trip
// through their text form, and any text decodes to the length it promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/host/exchange_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  const std::string text = vc::EncodeBlobText(input);
  if (text.size() != (4 * size + 2) / 3) std::abort();
  for (char c : text)
    if (c < 32 || c > 95) std::abort();
  if (vc::DecodeBlobText(text) != input) std::abort();

  const std::string decoded = vc::DecodeBlobText(input);
  if (decoded.size() != 3 * size / 4) std::abort();
  if (vc::DecodeBlobText(vc::EncodeBlobText(decoded)) != decoded) std::abort();

  const std::string escaped = vc::EscapeFieldText(input);
  if (escaped.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) std::abort();
  if (vc::UnescapeFieldText(escaped) != input) std::abort();
  vc::UnescapeFieldText(input);
  return 0;
}

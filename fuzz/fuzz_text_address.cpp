// The address recogniser on arbitrary bytes (any encoding mistake, any
// length): it must never crash or hang, read no more than its bound, and
// hand back fields of one line each within the address lines' bound, spans
// inside the text in order, and 44 address lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text_address/text_address.h"
#include "core/vcard/vcard_address_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vc::TextAddress address = vc::RecogniseAddress(text);
  for (const std::string* field :
       {&address.prefix, &address.given, &address.additional, &address.family, &address.organisation,
        &address.street, &address.postalCode, &address.locality, &address.telephone, &address.mobile,
        &address.fax, &address.email})
    if (field->size() > vc::kMaxAddressLineLength || field->find_first_of("\r\n") != std::string::npos)
      std::abort();
  std::size_t end = 0;
  for (const vc::TextSpan& span : address.taken) {
    if (span.offset < end || span.length == 0 || span.offset + span.length > size ||
        span.offset + span.length > vc::kMaxAddressTextBytes)
      std::abort();
    end = span.offset + span.length;
  }
  if (address.truncated != (size > vc::kMaxAddressTextBytes)) std::abort();
  // What the recogniser finds, the cheap test for a drag finds too.
  if (address.Found() && !vc::HoldsAddressElement(text)) std::abort();
  const int target = size > 0 ? data[0] % 24 - 2 : 0;
  if (vc::AddressLinesFromTextAddress(address, vc::ContactTargets{target, 1, 2, 3}).size() != 44)
    std::abort();
  return 0;
}

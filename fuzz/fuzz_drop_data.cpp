// What a drag or the clipboard brings from another program: the file group
// descriptor of virtual files (wide and ANSI) and the tests of whether
// bytes hold a card. None may crash on any bytes; every name stays within
// its 260 characters, and no more names come out than the bytes can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ui/file_group_descriptor.h"
#include "core/vcard/vcard_card_detect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool wide : {true, false}) {
    const auto names = vc::ui::FileGroupDescriptorNames(bytes, wide);
    if (names.size() * (wide ? 592 : 332) + 4 > size && !names.empty()) std::abort();
    for (const std::u16string& name : names)
      if (name.size() > 260) std::abort();
  }
  const std::string name(bytes.substr(0, bytes.find('\n')));
  vc::HoldsCard(name, bytes);
  vc::TextHoldsCard(bytes);
  return 0;
}

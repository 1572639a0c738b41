// What a drag or the clipboard brings from another program: the file group
// descriptor of virtual files (wide and ANSI), the tests of whether bytes
// hold a card, and text turned into UTF-8 for the recogniser. None may
// crash on any bytes; every name stays within its 260 characters, no more
// names come out than the bytes can hold, and no text is converted beyond
// the character that crosses its limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ui/file_group_descriptor.h"
#include "core/vcard/vcard_card_detect.h"
#include "core/ways_in/way_in.h"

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
  constexpr std::size_t kLimit = 1000;
  for (vc::ui::DropFormat format : {vc::ui::DropFormat::UnicodeText, vc::ui::DropFormat::AnsiText})
    if (vc::DropTextToUtf8(bytes, format, kLimit).size() > 3 * (kLimit + 1)) std::abort();
  return 0;
}

// What a drag or the clipboard brings from another program: the file group
// descriptor of virtual files (wide and ANSI) and its declared sizes, the
// file list block (CF_HDROP), the tests of whether bytes hold a card, the
// card reader's line walk over them, and text turned into UTF-8 for the
// recogniser. None may crash on any bytes; every name stays within its 260
// characters, no more names or sizes come out than the bytes can hold, no
// kept line is longer than its bound, a file list is whole only where its
// names end inside it, and no text is converted beyond the character that
// crosses its limit.
//
// Built twice: fuzz_drop_data as every x86-64 build compiles the line walk
// (SSE2), and fuzz_drop_data_without_sse2 as the shipped 32-bit module
// compiles it (fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ui/drop_files_block.h"
#include "core/ui/file_group_descriptor.h"
#include "core/vcard/vcard_card_detect.h"
#include "core/vcard/vcard_lines.h"
#include "core/ways_in/way_in.h"

namespace {

// The list's last NUL, walked the slow way: whole only when it lies inside.
bool ListEndsInside(std::string_view block) {
  if (block.size() < 20) return false;
  auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(block[i])); };
  const std::size_t names = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
  const std::size_t unit = (byte(16) | byte(17) | byte(18) | byte(19)) ? 2 : 1;
  if (names < 20 || names >= block.size()) return false;
  bool previousWasNul = true;  // an empty list is one NUL
  for (std::size_t at = names; at + unit <= block.size(); at += unit) {
    const bool nul = block.substr(at, unit).find_first_not_of('\0') == std::string_view::npos;
    if (nul && previousWasNul) return true;
    previousWasNul = nul;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool wide : {true, false}) {
    const auto names = vc::ui::FileGroupDescriptorNames(bytes, wide);
    if (names.size() * (wide ? 592 : 332) + 4 > size && !names.empty()) std::abort();
    for (const std::u16string& name : names)
      if (name.size() > 260) std::abort();
    if (vc::ui::FileGroupDescriptorSizes(bytes, wide).size() != names.size()) std::abort();
  }
  if (vc::ui::DropFilesListIsWhole(bytes) != ListEndsInside(bytes)) std::abort();
  const std::string name(bytes.substr(0, bytes.find('\n')));
  vc::HoldsCard(name, bytes);
  vc::TextHoldsCard(bytes);
  vc::ForEachCardLines(bytes, [](std::string_view) { return true; },
                       [](std::vector<std::string>&& lines) {
                         for (const std::string& line : lines)
                           if (line.size() > vc::kMaxKeptLineBytes) std::abort();
                         return true;
                       });
  constexpr std::size_t kLimit = 1000;
  for (vc::ui::DropFormat format : {vc::ui::DropFormat::UnicodeText, vc::ui::DropFormat::AnsiText})
    if (vc::DropTextToUtf8(bytes, format, kLimit).size() > 3 * (kLimit + 1)) std::abort();
  return 0;
}

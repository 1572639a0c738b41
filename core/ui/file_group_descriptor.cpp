#include "core/ui/file_group_descriptor.h"

#include "core/platform/platform.h"

namespace vc::ui {

namespace {

constexpr std::size_t kNameOffset = 72;  // flags, class id, size, point, attributes, times, size
constexpr std::size_t kNameLength = 260;

std::size_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

}  // namespace

std::vector<std::u16string> FileGroupDescriptorNames(std::string_view block, bool wide) {
  std::vector<std::u16string> names;
  if (block.size() < 4) return names;
  const std::size_t count = Byte(block, 0) | Byte(block, 1) << 8 | Byte(block, 2) << 16 |
                            Byte(block, 3) << 24;
  const std::size_t each = kNameOffset + kNameLength * (wide ? 2 : 1);
  const std::size_t fits = (block.size() - 4) / each;
  for (std::size_t i = 0; i < count && i < fits; ++i) {
    const std::string_view name = block.substr(4 + i * each + kNameOffset, kNameLength * (wide ? 2 : 1));
    if (wide) {
      std::u16string text;
      for (std::size_t at = 0; at + 1 < name.size(); at += 2) {
        const char16_t unit = char16_t(Byte(name, at) | Byte(name, at + 1) << 8);
        if (!unit) break;
        text += unit;
      }
      names.push_back(std::move(text));
    } else {
      names.push_back(CurrentPlatform().AnsiToWide(std::string(name.substr(0, name.find('\0')))));
    }
  }
  return names;
}

}  // namespace vc::ui

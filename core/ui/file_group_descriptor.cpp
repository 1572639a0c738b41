#include "core/ui/file_group_descriptor.h"

#include <algorithm>

#include "core/platform/platform.h"

namespace vc::ui {

namespace {

constexpr std::size_t kNameOffset = 72;  // flags, class id, size, point, attributes, times, size
constexpr std::size_t kNameLength = 260;
constexpr std::size_t kSizeHighOffset = 64;
constexpr std::size_t kSizeLowOffset = 68;
constexpr std::uint32_t kHasFileSize = 0x40;  // FD_FILESIZE

std::size_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t Dword(std::string_view bytes, std::size_t at) {
  return std::uint32_t(Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 |
                       Byte(bytes, at + 3) << 24);
}

std::size_t DescriptorWidth(bool wide) { return kNameOffset + kNameLength * (wide ? 2 : 1); }

// How many descriptors the block holds: its count, cut to what its bytes hold.
std::size_t DescriptorCount(std::string_view block, bool wide) {
  if (block.size() < 4) return 0;
  const std::size_t fits = (block.size() - 4) / DescriptorWidth(wide);
  return std::min<std::size_t>(Dword(block, 0), fits);
}

void PutUint32(std::string& block, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) block[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

// FILEDESCRIPTORW's fields that the module fills.
constexpr std::size_t kWideDescriptorSize = kNameOffset + kNameLength * 2;
constexpr std::size_t kAttributesOffset = 36;
constexpr std::uint32_t kFlagAttributes = 0x04;   // FD_ATTRIBUTES
constexpr std::uint32_t kFlagUnicode = 0x80000000u;  // FD_UNICODE
constexpr std::uint32_t kAttributeNormal = 0x80;  // FILE_ATTRIBUTE_NORMAL

}  // namespace

std::vector<std::optional<std::uint64_t>> FileGroupDescriptorSizes(std::string_view block, bool wide) {
  std::vector<std::optional<std::uint64_t>> sizes;
  const std::size_t count = DescriptorCount(block, wide);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 4 + i * DescriptorWidth(wide);
    if (!(Dword(block, at) & kHasFileSize)) {
      sizes.push_back(std::nullopt);
      continue;
    }
    sizes.push_back(std::uint64_t(Dword(block, at + kSizeHighOffset)) << 32 |
                    Dword(block, at + kSizeLowOffset));
  }
  return sizes;
}

std::string OneFileGroupDescriptorW(const std::u16string& name, std::uint64_t size) {
  std::string block(4 + kWideDescriptorSize, '\0');
  PutUint32(block, 0, 1);
  const std::size_t d = 4;
  PutUint32(block, d, kFlagAttributes | kHasFileSize | kFlagUnicode);
  PutUint32(block, d + kAttributesOffset, kAttributeNormal);
  PutUint32(block, d + kSizeHighOffset, std::uint32_t(size >> 32));
  PutUint32(block, d + kSizeLowOffset, std::uint32_t(size & 0xFFFFFFFFu));
  // The last of the 260 characters stays the terminating NUL.
  for (std::size_t i = 0; i < name.size() && i + 1 < kNameLength; ++i) {
    block[d + kNameOffset + 2 * i] = char(name[i] & 0xFF);
    block[d + kNameOffset + 2 * i + 1] = char(name[i] >> 8);
  }
  return block;
}

std::vector<std::u16string> FileGroupDescriptorNames(std::string_view block, bool wide) {
  std::vector<std::u16string> names;
  const std::size_t each = DescriptorWidth(wide);
  const std::size_t count = DescriptorCount(block, wide);
  for (std::size_t i = 0; i < count; ++i) {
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

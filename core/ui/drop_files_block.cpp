#include "core/ui/drop_files_block.h"

#include <cstddef>
#include <cstdint>

namespace vc::ui {

namespace {

constexpr std::size_t kHeaderBytes = 20;    // pFiles, pt.x, pt.y, fNC, fWide
constexpr std::size_t kWideFlagOffset = 16;

std::uint32_t Dword(std::string_view bytes, std::size_t at) {
  auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

}  // namespace

bool DropFilesListIsWhole(std::string_view block) {
  if (block.size() < kHeaderBytes) return false;
  const std::size_t names = Dword(block, 0);
  if (names < kHeaderBytes || names >= block.size()) return false;
  const std::size_t unit = Dword(block, kWideFlagOffset) ? 2 : 1;
  auto isNul = [&](std::size_t at) {
    for (std::size_t i = 0; i < unit; ++i)
      if (block[at + i] != '\0') return false;
    return true;
  };
  // Walked as the system's query walks it: name after name until an empty one.
  std::size_t at = names;
  for (;;) {
    if (at + unit > block.size()) return false;
    if (isNul(at)) return true;
    while (at + unit <= block.size() && !isNul(at)) at += unit;
    if (at + unit > block.size()) return false;
    at += unit;  // past the name's NUL
  }
}

}  // namespace vc::ui

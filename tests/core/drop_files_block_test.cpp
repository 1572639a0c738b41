#include "core/ui/drop_files_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vc::ui {
namespace {

std::string Dword(std::uint32_t n) { return {char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; }

// A DROPFILES header: the names' offset, a point, fNC, fWide.
std::string Header(std::uint32_t names, bool wide) {
  return Dword(names) + Dword(0) + Dword(0) + Dword(0) + Dword(wide ? 1 : 0);
}

std::string Wide(const std::string& ascii) {
  std::string bytes;
  for (char c : ascii) bytes += {c, '\0'};
  return bytes;
}

TEST(drop_files_block, a_list_is_read_only_when_its_names_end_inside_the_block) {
  const struct {
    const char* what;
    std::string block;
    bool whole;
  } cases[] = {
      {"ANSI names", Header(20, false) + std::string("a.vcf\0b.vcf\0\0", 13), true},
      {"wide names", Header(20, true) + Wide(std::string("a.vcf\0\0", 7)), true},
      {"no names", Header(20, true) + std::string(2, '\0'), true},
      {"names further on", Header(24, false) + "xxxx" + std::string("a\0\0", 3), true},
      {"shorter than the header", Header(20, false).substr(0, 19), false},
      {"the offset outside the block", Header(0x7FFFFFF0, true) + Wide(std::string("a\0\0", 3)), false},
      {"the offset just past the end", Header(26, false) + std::string("a\0\0", 3) + "xxx", false},
      {"the offset inside the header", Header(4, false) + std::string("a\0\0", 3), false},
      {"a name without its NUL", Header(20, false) + "a.vcf", false},
      {"a list without its last NUL", Header(20, false) + std::string("a.vcf\0", 6), false},
      {"a wide list cut in its last NUL", Header(20, true) + Wide(std::string("a\0", 2)) + '\0', false},
      // Two zero bytes astride two characters are no wide NUL.
      {"a wide list with odd zeros", Header(20, true) + std::string("a\0\0b", 4), false},
  };
  for (const auto& c : cases) EXPECT_EQ(DropFilesListIsWhole(c.block), c.whole) << c.what;
}

}  // namespace
}  // namespace vc::ui

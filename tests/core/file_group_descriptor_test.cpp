#include "core/ui/file_group_descriptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vc::ui {
namespace {

std::string Count(unsigned n) { return {char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; }

std::string WideDescriptor(const std::u16string& name) {
  std::string d(592, '\0');
  for (std::size_t i = 0; i < name.size() && i < 260; ++i) {
    d[72 + 2 * i] = char(name[i] & 0xFF);
    d[72 + 2 * i + 1] = char(name[i] >> 8);
  }
  return d;
}

TEST(file_group_descriptor, names_in_any_script_up_to_what_the_bytes_hold) {
  const std::string two = Count(2) + WideDescriptor(u"\u0418\u0432\u0430\u043D.vcf") + WideDescriptor(u"\u738B\u5C0F\u660E.vcf");
  EXPECT_EQ(FileGroupDescriptorNames(two, true),
            (std::vector<std::u16string>{u"\u0418\u0432\u0430\u043D.vcf", u"\u738B\u5C0F\u660E.vcf"}));
  // A count the bytes cannot hold is cut; a name without its NUL ends at 260.
  EXPECT_EQ(FileGroupDescriptorNames(Count(1000) + WideDescriptor(u"a.vcf"), true).size(), 1u);
  EXPECT_EQ(FileGroupDescriptorNames(Count(1) + WideDescriptor(std::u16string(300, u'x')), true)
                .at(0).size(), 260u);
  std::string ansi = Count(1) + std::string(332, '\0');
  ansi.replace(4 + 72, 9, "Karte.vcf");
  EXPECT_EQ(FileGroupDescriptorNames(ansi, false), std::vector<std::u16string>{u"Karte.vcf"});
  EXPECT_TRUE(FileGroupDescriptorNames("\x01\x00", true).empty());
  EXPECT_TRUE(FileGroupDescriptorNames(Count(1) + std::string(100, 'x'), true).empty());
}

TEST(file_group_descriptor, sizes_only_where_the_flags_declare_them) {
  std::string sized = WideDescriptor(u"a.vcf");
  sized[0] = 0x40;                   // FD_FILESIZE
  sized.replace(64, 4, Count(1));    // high 32 bits
  sized.replace(68, 4, Count(37));   // low 32 bits
  std::string unsized = WideDescriptor(u"b.vcf");
  unsized.replace(68, 4, Count(37));  // a size the flags do not declare counts for nothing
  EXPECT_EQ(FileGroupDescriptorSizes(Count(2) + sized + unsized, true),
            (std::vector<std::optional<std::uint64_t>>{(1ull << 32) + 37, std::nullopt}));
  std::string ansi = Count(1) + std::string(332, '\0');
  ansi[4] = 0x40;
  ansi.replace(4 + 68, 4, Count(38));
  EXPECT_EQ(FileGroupDescriptorSizes(ansi, false),
            (std::vector<std::optional<std::uint64_t>>{38}));
  EXPECT_TRUE(FileGroupDescriptorSizes(Count(3) + std::string(300, '\0'), false).empty());
}

TEST(file_group_descriptor, one_wide_descriptor_names_the_file_and_its_size) {
  const std::string block = OneFileGroupDescriptorW(u"J\u00F6rg Wei\u00DF.vcf", 0x100000123ull);
  ASSERT_EQ(block.size(), 4u + 592u);
  EXPECT_EQ(block.substr(0, 4), Count(1));
  EXPECT_EQ(FileGroupDescriptorNames(block, true),
            (std::vector<std::u16string>{u"J\u00F6rg Wei\u00DF.vcf"}));
  // Flags FD_ATTRIBUTES | FD_FILESIZE | FD_UNICODE, then size high and low.
  EXPECT_EQ(block.substr(4, 4), Count(0x80000044u));
  EXPECT_EQ(block.substr(4 + 64, 8), Count(1) + Count(0x123));
  // A name too long keeps its terminating NUL.
  EXPECT_EQ(FileGroupDescriptorNames(OneFileGroupDescriptorW(std::u16string(300, u'x'), 1), true)
                .at(0).size(), 259u);
}

}  // namespace
}  // namespace vc::ui

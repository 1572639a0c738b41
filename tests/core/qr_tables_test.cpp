#include "core/qr/qr_tables.h"

#include <gtest/gtest.h>

#include "core/qr/qr_modules.h"

namespace vc::qr {
namespace {

constexpr ErrorCorrection L = ErrorCorrection::Low, M = ErrorCorrection::Medium,
                          Q = ErrorCorrection::Quartile, H = ErrorCorrection::High;

TEST(qr_tables, block_structure_spot_checks_against_table_9) {
  // Table 9 writes a group as "count (c, k)": c codewords of which k data.
  struct Case {
    int version;
    ErrorCorrection level;
    int shortCount, shortC, shortK, longCount, longC, longK;
  };
  const Case cases[] = {
      {1, L, 1, 26, 19, 0, 0, 0},       {1, H, 1, 26, 9, 0, 0, 0},
      {5, Q, 2, 33, 15, 2, 34, 16},     {5, H, 2, 33, 11, 2, 34, 12},
      {7, M, 4, 49, 31, 0, 0, 0},       {10, M, 4, 69, 43, 1, 70, 44},
      {40, L, 19, 148, 118, 6, 149, 119}, {40, H, 20, 45, 15, 61, 46, 16},
  };
  for (const Case& c : cases) {
    const BlockLayout b = BlocksOf(c.version, c.level);
    const int longBlocks = b.blocks - b.shortBlocks;
    EXPECT_EQ(b.shortBlocks, c.shortCount) << c.version;
    EXPECT_EQ(b.shortBlockData + b.ecPerBlock, c.shortC) << c.version;
    EXPECT_EQ(b.shortBlockData, c.shortK) << c.version;
    EXPECT_EQ(longBlocks, c.longCount) << c.version;
    if (longBlocks > 0) {
      EXPECT_EQ(b.DataInBlock(b.blocks - 1) + b.ecPerBlock, c.longC) << c.version;
      EXPECT_EQ(b.DataInBlock(b.blocks - 1), c.longK) << c.version;
    }
  }
}

TEST(qr_tables, byte_capacities_are_table_7_s) {
  struct Case {
    int version;
    int capacity[4];  // L, M, Q, H
  };
  const Case cases[] = {
      {1, {17, 14, 11, 7}},          {2, {32, 26, 20, 14}},
      {10, {271, 213, 151, 119}},    {20, {858, 666, 482, 382}},
      {40, {2953, 2331, 1663, 1273}},
  };
  for (const Case& c : cases)
    for (ErrorCorrection level : {L, M, Q, H})
      EXPECT_EQ(ByteCapacity(c.version, level), c.capacity[static_cast<int>(level)])
          << c.version << " level " << static_cast<int>(level);
  EXPECT_EQ(ByteCapacity(0, M), 0);
  EXPECT_EQ(ByteCapacity(41, M), 0);
}

TEST(qr_tables, the_codewords_fill_exactly_the_modules_the_function_patterns_leave) {
  // Table 1's codewords and remainder bits against the modules that the
  // drawn function patterns leave free: a wrong alignment table or a
  // misdrawn pattern shows here, for every version.
  for (int version = kMinVersion; version <= kMaxVersion; ++version) {
    const ModuleGrid grid = FunctionPatternGrid(version);
    int free = 0;
    for (int y = 0; y < grid.Size(); ++y)
      for (int x = 0; x < grid.Size(); ++x) free += !grid.IsFunction(x, y);
    EXPECT_EQ(free, TotalCodewords(version) * 8 + RemainderBits(version)) << version;
    // Every level's blocks add up to the version's codewords.
    for (ErrorCorrection level : {L, M, Q, H}) {
      const BlockLayout b = BlocksOf(version, level);
      int sum = 0;
      for (int i = 0; i < b.blocks; ++i) sum += b.DataInBlock(i) + b.ecPerBlock;
      EXPECT_EQ(sum, TotalCodewords(version)) << version;
    }
  }
}

TEST(qr_tables, alignment_centres_are_spread_evenly_to_the_far_edge) {
  // Annex E: the first centre is 6, the last 7 modules from the far edge,
  // the ones between an even step apart (the first step may differ: 28
  // against 26 in version 32).
  for (int version = 2; version <= kMaxVersion; ++version) {
    const std::vector<int> c = AlignmentCentres(version);
    ASSERT_EQ(static_cast<int>(c.size()), version / 7 + 2) << version;
    EXPECT_EQ(c.front(), 6);
    EXPECT_EQ(c.back(), SideOfVersion(version) - 7) << version;
    const int step = c.back() - c[c.size() - 2];
    EXPECT_EQ(step % 2, 0) << version;
    for (std::size_t i = 2; i < c.size(); ++i) EXPECT_EQ(c[i] - c[i - 1], step) << version;
  }
  EXPECT_TRUE(AlignmentCentres(1).empty());
}

}  // namespace
}  // namespace vc::qr

#include "core/qr/qr_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc::qr {
namespace {

ModuleGrid GridOf(const std::vector<std::string>& rows) {
  ModuleGrid grid(static_cast<int>(rows.size()));
  for (int y = 0; y < grid.Size(); ++y)
    for (int x = 0; x < grid.Size(); ++x) grid.SetData(x, y, rows[y][x] == '#');
  return grid;
}

TEST(qr_mask, each_penalty_rule_on_a_small_grid) {
  // All light, 5 x 5: ten runs of 5 (3 each), sixteen 2 x 2 blocks (3
  // each), and 50 % off the balance: ten steps of 5 % (10 each).
  const Penalty light = PenaltyOf(GridOf({".....", ".....", ".....", ".....", "....."}));
  EXPECT_EQ(light.runs, 30);
  EXPECT_EQ(light.blocks, 48);
  EXPECT_EQ(light.finderLike, 0);
  EXPECT_EQ(light.balance, 100);

  // A run of 6 costs N1 + 1; a checkerboard has no run and no block.
  const Penalty board = PenaltyOf(GridOf({"#.#.#.", ".#.#.#", "#.#.#.", ".#.#.#", "#.#.#.", "######"}));
  EXPECT_EQ(board.runs, 4);
  EXPECT_EQ(board.blocks, 0);
  EXPECT_EQ(board.balance, 10);  // 21 of 36 dark: 58 %, one whole step

  // The finder-like pattern with four light modules on a side costs 40,
  // once even with light on both sides; beyond the edge counts as light
  // (the quiet zone).
  struct Case {
    const char* row;
    int penalty;
  };
  const Case cases[] = {
      {"#..#.###.#..#", 0},   // two light modules on each side only
      {"#....#.###.#.", 40},  // four before, one and the edge after
      {"#.###.#....#.", 40},  // the edge before
      {"#.###.#.###.#", 80},  // two patterns sharing a module, each with the edge beside
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows(13, std::string(13, '.'));
    rows[6] = c.row;
    EXPECT_EQ(PenaltyOf(GridOf(rows)).finderLike, c.penalty) << c.row;
    // Turned on its side, the same pattern in a column.
    std::vector<std::string> columns(13, std::string(13, '.'));
    for (int y = 0; y < 13; ++y) columns[y][6] = c.row[y];
    EXPECT_EQ(PenaltyOf(GridOf(columns)).finderLike, c.penalty) << c.row;
  }
}

TEST(qr_mask, masks_invert_table_10_s_modules_outside_the_function_patterns) {
  // Row 0 to 2, columns 0 to 5 of each mask, "#" where it inverts.
  const char* const pictures[8][3] = {
      {"#.#.#.", ".#.#.#", "#.#.#."}, {"######", "......", "######"},
      {"#..#..", "#..#..", "#..#.."}, {"#..#..", "..#..#", ".#..#."},
      {"###...", "###...", "...###"}, {"######", "#.....", "#..#.."},
      {"######", "###...", "##.##."}, {"#.#.#.", "...###", "#...##"},
  };
  for (int mask = 0; mask < kMaskCount; ++mask)
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 6; ++column)
        EXPECT_EQ(MaskInverts(mask, row, column), pictures[mask][row][column] == '#')
            << "mask " << mask << " row " << row << " column " << column;

  ModuleGrid grid(21);
  grid.SetFunction(0, 0, false);
  ApplyMask(grid, 1);
  EXPECT_FALSE(grid.Dark(0, 0));  // a function module stays
  EXPECT_TRUE(grid.Dark(1, 0));
  EXPECT_FALSE(grid.Dark(1, 1));
  ApplyMask(grid, 1);
  EXPECT_FALSE(grid.Dark(1, 0));
}

}  // namespace
}  // namespace vc::qr

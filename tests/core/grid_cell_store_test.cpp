#include "core/grid/cell_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace vc {
namespace {

TEST(cell_store, rows_on_any_page_and_what_dropping_them_leaves) {
  // Rows at the edges of the pages the store keeps them in, and far beyond.
  const std::vector<int> rows = {0, 1, 255, 256, 257, 511, 512, 100000, INT_MAX - 1, INT_MAX};
  SparseCellStore store;
  for (int row : rows) {
    store.SetText(3, row, "r" + std::to_string(row));
    store.SetSecondLine(row, "s" + std::to_string(row));
  }
  int object = 0;
  store.SetObject(1, 256, &object);
  EXPECT_EQ(store.RowsHeld(), rows.size());
  for (int row : rows) {
    EXPECT_EQ(store.Text(3, row), "r" + std::to_string(row));
    EXPECT_EQ(store.SecondLine(row), "s" + std::to_string(row));
    EXPECT_EQ(store.Text(2, row), "");
  }
  EXPECT_EQ(store.Text(3, 2), "");
  EXPECT_EQ(store.Text(3, 258), "");

  store.DropRowsFrom(257);  // in the middle of a page
  EXPECT_EQ(store.RowsHeld(), 4u);
  EXPECT_EQ(store.Text(3, 256), "r256");
  EXPECT_EQ(store.Object(1, 256), &object);
  for (int row : {257, 511, 512, 100000, INT_MAX}) EXPECT_EQ(store.Text(3, row), "") << row;

  store.DropColumnsFrom(0);  // the second lines stay
  EXPECT_EQ(store.Text(3, 0), "");
  EXPECT_EQ(store.SecondLine(0), "s0");
  EXPECT_EQ(store.Object(1, 256), nullptr);
  for (int row : {0, 1, 255, 256}) store.ClearRow(row);
  EXPECT_EQ(store.RowsHeld(), 0u);

  // Written again after everything went, the pages come back.
  store.SetText(0, 300, "again");
  EXPECT_EQ(store.Text(0, 300), "again");
  EXPECT_EQ(store.RowsHeld(), 1u);
}

TEST(cell_store, a_row_written_at_once_reads_like_one_written_cell_by_cell) {
  SparseCellStore store;
  store.SetText(4, 7, "kept");
  store.SetText(0, 7, "old");
  RowWrites writes;
  const std::string texts[] = {"t", "", "longer than before"};
  char* out = writes.Start(64);
  for (int col = 0; col < 3; ++col) {
    texts[col].copy(out, texts[col].size());
    out = writes.Add(col, out, out + texts[col].size());
  }
  store.WriteRow(7, writes);
  store.WriteRow(8, writes);
  for (int row : {7, 8}) {
    EXPECT_EQ(store.Text(0, row), "t");
    EXPECT_EQ(store.Text(1, row), "");
    EXPECT_EQ(store.Text(2, row), "longer than before");
  }
  EXPECT_EQ(store.Text(4, 7), "kept");
  EXPECT_EQ(store.Text(4, 8), "");
  EXPECT_EQ(store.RowsHeld(), 2u);
}

}  // namespace
}  // namespace vc

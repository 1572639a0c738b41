#include "core/grid/cell_row.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vc {
namespace {

using Cells = std::map<int, std::string>;
using Writes = std::vector<std::pair<int, std::string>>;

// The writes as a reader collects them: every text in one room.
const RowWrites& Collect(RowWrites& writes, const Writes& cells) {
  std::size_t bytes = 0;
  for (const auto& cell : cells) bytes += cell.second.size() + 1;
  char* out = writes.Start(bytes);
  for (const auto& cell : cells) {
    std::memcpy(out, cell.second.data(), cell.second.size());
    out = writes.Add(cell.first, out, out + cell.second.size());
  }
  return writes;
}

void Apply(Cells& model, int col, const std::string& text) {
  if (text.empty())
    model.erase(col);
  else
    model[col] = text;
}

// Every column reads as the model has it, with a NUL after its text, by
// single look-ups and by one walk in rising columns.
void ExpectRowIs(const CellRow& row, const Cells& model, const std::string& step) {
  std::size_t bytes = 0;
  for (const auto& cell : model) bytes += cell.second.size() + 1;
  EXPECT_EQ(row.TextBytes(), bytes) << step;
  EXPECT_EQ(row.Empty(), model.empty()) << step;
  std::size_t next = 0;
  for (int col = -3; col < 24; ++col) {
    auto it = model.find(col);
    const std::string expected = it == model.end() ? std::string() : it->second;
    const std::string_view text = row.Text(col);
    ASSERT_EQ(std::string(text), expected) << step << " column " << col;
    ASSERT_EQ(text.data()[text.size()], '\0') << step << " column " << col;
    ASSERT_EQ(std::string(row.Text(col, next)), expected) << step << " walk, column " << col;
  }
}

std::string RandomText(std::mt19937& random) {
  const int kind = int(random() % 10);
  std::size_t size = kind < 2 ? 0 : kind < 9 ? random() % 24 : 3000 + random() % 5000;
  std::string text(size, '\0');
  for (char& c : text) c = char(random() % 4 ? 'a' + random() % 26 : random() % 256);
  return text;
}

TEST(cell_row, keeps_every_cell_through_any_sequence_of_edits) {
  // Texts grow, shrink, vanish and come back anywhere in the row, with NULs
  // inside and some far longer than a row's usual size; the row must read
  // like a plain map of strings after every step.
  std::mt19937 random(20261213);
  for (int round = 0; round < 40; ++round) {
    CellRow row;
    Cells model;
    for (int step = 0; step < 120; ++step) {
      const int col = int(random() % 23) - 2;
      const int op = int(random() % 20);
      std::string what = "round " + std::to_string(round) + " step " + std::to_string(step);
      if (op < 14) {
        const std::string text = RandomText(random);
        row.SetText(col, text);
        Apply(model, col, text);
        what += " set " + std::to_string(col) + " to " + std::to_string(text.size()) + " bytes";
      } else if (op < 16 && !model.empty()) {
        // A text taken from the row itself, which moves while it is set.
        const int from = std::next(model.begin(), long(random() % model.size()))->first;
        const std::string copy = model[from];
        row.SetText(col, row.Text(from));
        Apply(model, col, copy);
        what += " copy " + std::to_string(from) + " to " + std::to_string(col);
      } else if (op < 17) {
        row.DropColumnsFrom(col);
        model.erase(model.lower_bound(col), model.end());
        what += " drop from " + std::to_string(col);
      } else {
        Writes writes;
        for (int n = int(random() % 6); n > 0; --n)
          writes.emplace_back(int(random() % 20), RandomText(random));
        RowWrites collected;
        row.Write(Collect(collected, writes));
        for (const auto& write : writes) Apply(model, write.first, write.second);
        what += " write " + std::to_string(writes.size()) + " cells";
      }
      ExpectRowIs(row, model, what);
      if (HasFatalFailure()) return;
    }
    CellRow moved(std::move(row));
    ExpectRowIs(moved, model, "moved");
    EXPECT_TRUE(row.Empty());  // NOLINT(bugprone-use-after-move): a moved-from row is empty
  }
}

TEST(cell_row, takes_a_read_line_as_single_writes_would) {
  struct Case {
    const char* what;
    Cells before;
    Writes writes;
    Cells after;
  };
  const std::string withNul("a\0b", 3);
  const Case cases[] = {
      {"a line into an empty row", {}, {{0, "t"}, {1, "1"}, {2, ""}, {3, withNul}},
       {{0, "t"}, {1, "1"}, {3, withNul}}},
      {"only empty fields hold nothing", {}, {{0, ""}, {1, ""}}, {}},
      {"declared out of order", {}, {{2, "c"}, {0, "a"}, {1, "b"}}, {{0, "a"}, {1, "b"}, {2, "c"}}},
      {"a column declared twice: the later field wins", {}, {{1, "first"}, {2, "x"}, {1, "second"}},
       {{1, "second"}, {2, "x"}}},
      {"a later empty field empties it", {}, {{1, "first"}, {1, ""}}, {}},
      {"over a row that holds cells: only the carried ones change",
       {{-2, "second line"}, {0, "old"}, {1, "old"}, {5, "kept"}},
       {{0, "new and longer"}, {1, ""}, {2, "n"}},
       {{-2, "second line"}, {0, "new and longer"}, {2, "n"}, {5, "kept"}}},
  };
  for (const Case& c : cases) {
    CellRow row;
    for (const auto& cell : c.before) row.SetText(cell.first, cell.second);
    RowWrites writes;
    row.Write(Collect(writes, c.writes));
    ExpectRowIs(row, c.after, c.what);
  }
}

}  // namespace
}  // namespace vc

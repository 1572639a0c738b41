#pragma once
// One row of the grid's cells in one block of memory, so that a row costs a
// single allocation however many cells it holds (a string per cell cost one
// for every text too long to sit inside the string, and a list of them one
// more). The block is an array of 32-bit words:
//
//   [0] cells  [1] text bytes  [2] capacity in words
//   per cell, sorted by column: its column, the end of its text
//   the texts back to back, each followed by a NUL
//
// A cell without text takes nothing, and a row without any holds no block.
// A block that must grow grows by half again, so a cell typed into key by
// key does not move its row at every key. A row holds at most 4 GB of text;
// beyond that SetText throws std::length_error, as a string would. Column
// numbers are the caller's: the grid keeps a row's second line under a
// column below zero.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// The cells of one row as a reader collects them, in the order read. Their
// texts are written into one room, each followed by a NUL, so collecting a
// row allocates nothing once the room has grown to a line's size, and the
// texts of neighbouring cells go into a row in one copy.
class RowWrites {
 public:
  // Forgets the writes and gives room for `bytes` bytes of text, valid
  // until the next Start.
  char* Start(std::size_t bytes);
  // The text from begin to end, in the room, is the value of col: a NUL is
  // put at end, and the next text may start after it.
  char* Add(int col, char* begin, char* end) {
    if (count_ == writes_.size()) writes_.resize(count_ ? 2 * count_ : 32);
    Write& write = writes_[count_++];
    write.col = col;
    write.begin = std::size_t(begin - room_.get());
    write.size = std::size_t(end - begin);
    *end = '\0';
    return end + 1;
  }

  std::size_t Count() const { return count_; }
  int Column(std::size_t i) const { return writes_[i].col; }
  // Followed by a NUL in the room.
  std::string_view Text(std::size_t i) const {
    return std::string_view(room_.get() + writes_[i].begin, writes_[i].size);
  }

 private:
  struct Write {
    int col;
    std::size_t begin;
    std::size_t size;
  };
  std::unique_ptr<char[]> room_;
  std::size_t capacity_ = 0;
  std::vector<Write> writes_;  // the first count_ are this row's
  std::size_t count_ = 0;
};

class CellRow {
 public:
  CellRow() noexcept = default;
  CellRow(CellRow&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  CellRow& operator=(CellRow&& other) noexcept;
  ~CellRow();
  CellRow(const CellRow&) = delete;
  CellRow& operator=(const CellRow&) = delete;

  bool Empty() const { return block_ == nullptr; }
  // The cell's text, "" when it has none. A NUL follows it; it stays valid
  // until the next change of the row.
  std::string_view Text(int col) const;
  // The same for a reader that takes columns in rising order: `next` (0 at
  // first) is where the walk over the row stopped, so a whole row is read in
  // one pass. A column below the last one read is looked up from scratch.
  std::string_view Text(int col, std::size_t& next) const;
  // The bytes of all its texts with their NULs.
  std::size_t TextBytes() const { return block_ ? block_[1] : 0; }
  // An empty text removes the cell. The text may lie in this row.
  void SetText(int col, std::string_view text);
  // The writes in their order, as SetText would make them: a later write to
  // a column wins, an empty one empties the cell. Into an empty row whose
  // writes come in rising columns (a line of the order-line stream), the
  // row is made in one allocation of exactly its size.
  void Write(const RowWrites& writes);
  void DropColumnsFrom(int col);

 private:
  static constexpr std::size_t kHeaderWords = 3;
  std::uint32_t Count() const { return block_[0]; }
  std::uint32_t CapacityWords() const { return block_[2]; }
  int SlotColumn(std::size_t i) const { return static_cast<std::int32_t>(block_[kHeaderWords + 2 * i]); }
  std::uint32_t SlotEnd(std::size_t i) const { return block_[kHeaderWords + 2 * i + 1]; }
  std::uint32_t SlotBegin(std::size_t i) const { return i ? SlotEnd(i - 1) : 0; }
  char* Texts() const { return reinterpret_cast<char*>(block_ + kHeaderWords + 2 * Count()); }
  // The slot of col, or where it would go; found says which.
  std::size_t Find(int col, bool& found) const;
  // Replaces the bytes of slot i (none when a slot is inserted) by `bytes`
  // bytes (none when the slot is removed); slotChange is +1, 0 or -1. Gives
  // back where the new bytes go.
  char* Reshape(std::size_t i, int slotChange, std::size_t bytes);
  void Free();

  std::uint32_t* block_ = nullptr;
};

}  // namespace vc

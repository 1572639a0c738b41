#include "core/grid/cell_row.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace vc {

namespace {

constexpr std::size_t kMaxTextBytes = std::numeric_limits<std::uint32_t>::max() - 8;

std::size_t WordsFor(std::size_t bytes) { return (bytes + 3) / 4; }

void CheckTextBytes(std::size_t bytes) {
  if (bytes > kMaxTextBytes) throw std::length_error("a grid row holds at most 4 GB of text");
}

}  // namespace

char* RowWrites::Start(std::size_t bytes) {
  count_ = 0;
  if (bytes > capacity_) {
    capacity_ = std::max(bytes, 2 * capacity_);
    room_ = std::make_unique<char[]>(capacity_);
  }
  return room_.get();
}

CellRow& CellRow::operator=(CellRow&& other) noexcept {
  if (this != &other) {
    Free();
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

CellRow::~CellRow() { Free(); }

void CellRow::Free() {
  delete[] block_;
  block_ = nullptr;
}

std::size_t CellRow::Find(int col, bool& found) const {
  const std::size_t n = block_ ? Count() : 0;
  // Rows are mostly dense from column 0, after the second line if there is
  // one: the slot a dense row keeps col in is tried first.
  if (n && col >= 0) {
    const std::size_t guess = std::size_t(col) + (SlotColumn(0) < 0 ? 1 : 0);
    if (guess < n && SlotColumn(guess) == col) {
      found = true;
      return guess;
    }
  }
  std::size_t lo = 0, hi = n;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (SlotColumn(mid) < col)
      lo = mid + 1;
    else
      hi = mid;
  }
  found = lo < n && SlotColumn(lo) == col;
  return lo;
}

std::string_view CellRow::Text(int col) const {
  bool found = false;
  const std::size_t i = Find(col, found);
  if (!found) return std::string_view("", 0);
  const std::uint32_t begin = SlotBegin(i);
  return std::string_view(Texts() + begin, SlotEnd(i) - begin - 1);
}

std::string_view CellRow::Text(int col, std::size_t& next) const {
  const std::size_t n = block_ ? Count() : 0;
  std::size_t i = next;
  if (i > n || (i > 0 && SlotColumn(i - 1) >= col)) {
    bool found = false;
    i = Find(col, found);
  } else {
    while (i < n && SlotColumn(i) < col) ++i;
  }
  next = i;
  if (i == n || SlotColumn(i) != col) return std::string_view("", 0);
  ++next;
  const std::uint32_t begin = SlotBegin(i);
  return std::string_view(Texts() + begin, SlotEnd(i) - begin - 1);
}

char* CellRow::Reshape(std::size_t i, int slotChange, std::size_t bytes) {
  const std::size_t n = block_ ? Count() : 0;
  const std::size_t textBytes = block_ ? TextBytes() : 0;
  const std::size_t begin = i ? SlotEnd(i - 1) : 0;
  const std::size_t old = slotChange > 0 ? 0 : SlotEnd(i) - begin;
  const std::size_t count = n + std::size_t(std::ptrdiff_t(slotChange));
  if (count == 0) {
    Free();
    return nullptr;
  }
  const std::size_t newTextBytes = textBytes - old + bytes;
  CheckTextBytes(newTextBytes);
  const std::uint32_t delta = std::uint32_t(bytes) - std::uint32_t(old);  // modulo 2^32
  // Slots after i, before and after the change.
  const std::size_t oldTail = slotChange > 0 ? i : i + 1;
  const std::size_t newTail = slotChange < 0 ? i : i + 1;
  const std::size_t words = kHeaderWords + 2 * count + WordsFor(newTextBytes);

  if (!block_ || words > CapacityWords()) {
    const std::size_t capacity =
        block_ ? std::max(words, std::size_t(CapacityWords()) + CapacityWords() / 2) : words;
    auto* grown = new std::uint32_t[capacity];
    std::uint32_t* slots = grown + kHeaderWords;
    char* texts = reinterpret_cast<char*>(slots + 2 * count);
    if (block_) {
      const std::uint32_t* oldSlots = block_ + kHeaderWords;
      const char* oldTexts = Texts();
      std::memcpy(slots, oldSlots, 2 * i * sizeof *slots);
      for (std::size_t j = oldTail; j < n; ++j) {
        slots[2 * (newTail + j - oldTail)] = oldSlots[2 * j];
        slots[2 * (newTail + j - oldTail) + 1] = oldSlots[2 * j + 1] + delta;
      }
      if (slotChange == 0) slots[2 * i] = oldSlots[2 * i];
      std::memcpy(texts, oldTexts, begin);
      std::memcpy(texts + begin + bytes, oldTexts + begin + old, textBytes - begin - old);
    }
    grown[2] = std::uint32_t(capacity);
    Free();
    block_ = grown;
  } else {
    std::uint32_t* slots = block_ + kHeaderWords;
    char* oldTexts = Texts();
    char* texts = reinterpret_cast<char*>(slots + 2 * count);
    const std::size_t tailBytes = textBytes - begin - old;
    // The slots, the texts before the cell and those after it each move as
    // one piece; whatever moves up is moved from the top down, whatever
    // moves down from the bottom up, so no piece runs over one not yet moved.
    if (slotChange > 0) {
      std::memmove(texts + begin + bytes, oldTexts + begin, tailBytes);
      std::memmove(texts, oldTexts, begin);
      std::memmove(slots + 2 * (i + 1), slots + 2 * i, 2 * (n - i) * sizeof *slots);
    } else if (slotChange < 0) {
      std::memmove(slots + 2 * i, slots + 2 * (i + 1), 2 * (n - i - 1) * sizeof *slots);
      std::memmove(texts, oldTexts, begin);
      std::memmove(texts + begin, oldTexts + begin + old, tailBytes);
    } else {
      std::memmove(texts + begin + bytes, oldTexts + begin + old, tailBytes);
    }
    for (std::size_t j = newTail; j < count; ++j) slots[2 * j + 1] += delta;
  }
  block_[0] = std::uint32_t(count);
  block_[1] = std::uint32_t(newTextBytes);
  if (slotChange >= 0) block_[kHeaderWords + 2 * i + 1] = std::uint32_t(begin + bytes);
  return Texts() + begin;
}

void CellRow::SetText(int col, std::string_view text) {
  if (block_ && text.data() >= reinterpret_cast<const char*>(block_) &&
      text.data() < reinterpret_cast<const char*>(block_ + CapacityWords())) {
    const std::string copy(text);  // the row is about to move under it
    SetText(col, copy);
    return;
  }
  bool found = false;
  const std::size_t i = Find(col, found);
  if (text.empty()) {
    if (found) Reshape(i, -1, 0);
    return;
  }
  CheckTextBytes(text.size() + 1);
  char* at = Reshape(i, found ? 0 : 1, text.size() + 1);
  if (!found) block_[kHeaderWords + 2 * i] = std::uint32_t(col);
  std::memcpy(at, text.data(), text.size());
  at[text.size()] = '\0';
}

void CellRow::Write(const RowWrites& writes) {
  bool rising = Empty();
  std::size_t cells = 0, bytes = 0;
  for (std::size_t i = 0; rising && i < writes.Count(); ++i) {
    rising = i == 0 || writes.Column(i - 1) < writes.Column(i);
    if (const std::size_t size = writes.Text(i).size()) {
      ++cells;
      bytes += size + 1;
    }
  }
  if (!rising) {
    for (std::size_t i = 0; i < writes.Count(); ++i) SetText(writes.Column(i), writes.Text(i));
    return;
  }
  if (!cells) return;
  CheckTextBytes(bytes);
  const std::size_t words = kHeaderWords + 2 * cells + WordsFor(bytes);
  block_ = new std::uint32_t[words];
  block_[0] = std::uint32_t(cells);
  block_[1] = std::uint32_t(bytes);
  block_[2] = std::uint32_t(words);
  std::uint32_t* slot = block_ + kHeaderWords;
  char* const texts = Texts();
  std::size_t end = 0;
  // Texts that lie one after another in the room, with their NULs, are
  // copied as one run.
  const char* run = nullptr;
  std::size_t runBytes = 0;
  for (std::size_t i = 0; i < writes.Count(); ++i) {
    const std::string_view text = writes.Text(i);
    if (text.empty()) continue;
    if (run + runBytes != text.data()) {
      if (runBytes) std::memcpy(texts + end - runBytes, run, runBytes);
      run = text.data();
      runBytes = 0;
    }
    runBytes += text.size() + 1;
    end += text.size() + 1;
    *slot++ = std::uint32_t(writes.Column(i));
    *slot++ = std::uint32_t(end);
  }
  if (runBytes) std::memcpy(texts + end - runBytes, run, runBytes);
}

void CellRow::DropColumnsFrom(int col) {
  bool found = false;
  const std::size_t i = Find(col, found);
  if (!block_ || i == Count()) return;
  if (i == 0) {
    Free();
    return;
  }
  const char* oldTexts = Texts();
  const std::uint32_t bytes = SlotEnd(i - 1);
  block_[0] = std::uint32_t(i);
  block_[1] = bytes;
  std::memmove(Texts(), oldTexts, bytes);
}

}  // namespace vc

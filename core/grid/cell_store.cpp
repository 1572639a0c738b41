#include "core/grid/cell_store.h"

#include <algorithm>
#include <climits>
#include <set>

namespace vc {

namespace {
const CellRow kEmptyRow;

int PageOf(int row, int bits) { return row >> bits; }
}  // namespace

const SparseCellStore::Page* SparseCellStore::FindPage(int row) const {
  const int number = PageOf(row, kPageBits);
  auto it = std::lower_bound(pages_.begin(), pages_.end(), number,
                             [](const Page& page, int n) { return page.number < n; });
  return it != pages_.end() && it->number == number ? &*it : nullptr;
}

const CellRow& SparseCellStore::Row(int row) const {
  const Page* page = FindPage(row);
  return page ? page->rows[std::size_t(row & (kPageRows - 1))] : kEmptyRow;
}

CellRow& SparseCellStore::RowForWrite(int row) {
  const int number = PageOf(row, kPageBits);
  // Rows are mostly written in rising order: the last page is tried first.
  auto it = !pages_.empty() && pages_.back().number == number
                ? pages_.end() - 1
                : std::lower_bound(pages_.begin(), pages_.end(), number,
                                   [](const Page& page, int n) { return page.number < n; });
  if (it == pages_.end() || it->number != number)
    it = pages_.insert(it, Page{number, 0, std::make_unique<CellRow[]>(kPageRows)});
  return it->rows[std::size_t(row & (kPageRows - 1))];
}

void SparseCellStore::Settle(int row, bool wasEmpty) {
  const int number = PageOf(row, kPageBits);
  auto it = std::lower_bound(pages_.begin(), pages_.end(), number,
                             [](const Page& page, int n) { return page.number < n; });
  if (it == pages_.end() || it->number != number) return;
  const bool empty = it->rows[std::size_t(row & (kPageRows - 1))].Empty();
  if (wasEmpty && !empty) ++it->held;
  if (!wasEmpty && empty) --it->held;
  if (it->held == 0) pages_.erase(it);
}

std::string_view SparseCellStore::Text(int col, int row) const { return Row(row).Text(col); }

void* SparseCellStore::Object(int col, int row) const {
  auto it = objects_.find({row, col});
  return it == objects_.end() ? nullptr : it->second;
}

void SparseCellStore::SetText(int col, int row, std::string_view text) {
  if (text.empty() && Row(row).Empty()) return;
  CellRow& cells = RowForWrite(row);
  const bool wasEmpty = cells.Empty();
  cells.SetText(col, text);
  Settle(row, wasEmpty);
}

void SparseCellStore::SetObject(int col, int row, void* object) {
  if (object)
    objects_[{row, col}] = object;
  else
    objects_.erase({row, col});
}

std::string_view SparseCellStore::SecondLine(int row) const { return Row(row).Text(kSecondLineCell); }

void SparseCellStore::SetSecondLine(int row, std::string_view text) {
  SetText(kSecondLineCell, row, text);
}

void SparseCellStore::WriteRow(int row, const RowWrites& writes) {
  if (!writes.Count()) return;
  CellRow& cells = RowForWrite(row);
  const bool wasEmpty = cells.Empty();
  cells.Write(writes);
  Settle(row, wasEmpty);
}

void SparseCellStore::ClearRow(int row) {
  if (!Row(row).Empty()) {
    RowForWrite(row) = CellRow();
    Settle(row, false);
  }
  objects_.erase(objects_.lower_bound({row, INT_MIN}), objects_.upper_bound({row, INT_MAX}));
}

void SparseCellStore::DropRowsFrom(int row) {
  const int number = PageOf(row, kPageBits);
  pages_.erase(std::upper_bound(pages_.begin(), pages_.end(), number,
                                [](int n, const Page& page) { return n < page.number; }),
               pages_.end());
  if (!pages_.empty() && pages_.back().number == number) {
    Page& page = pages_.back();
    for (int i = row & (kPageRows - 1); i < kPageRows; ++i) {
      CellRow& cells = page.rows[std::size_t(i)];
      if (cells.Empty()) continue;
      cells = CellRow();
      --page.held;
    }
    if (!page.held) pages_.pop_back();
  }
  objects_.erase(objects_.lower_bound({row, INT_MIN}), objects_.end());
}

void SparseCellStore::DropColumnsFrom(int col) {
  for (auto page = pages_.begin(); page != pages_.end();) {
    for (int i = 0; i < kPageRows; ++i) {
      CellRow& cells = page->rows[std::size_t(i)];
      if (cells.Empty()) continue;
      cells.DropColumnsFrom(col);
      if (cells.Empty()) --page->held;
    }
    page = page->held ? std::next(page) : pages_.erase(page);
  }
  for (auto it = objects_.begin(); it != objects_.end();)
    it = it->first.second >= col ? objects_.erase(it) : std::next(it);
}

std::size_t SparseCellStore::RowsHeld() const {
  std::set<int> rows;
  for (const Page& page : pages_)
    for (int i = 0; i < kPageRows; ++i)
      if (!page.rows[std::size_t(i)].Empty()) rows.insert(page.number * kPageRows + i);
  for (const auto& entry : objects_) rows.insert(entry.first.first);
  return rows.size();
}

}  // namespace vc

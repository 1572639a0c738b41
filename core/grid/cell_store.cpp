#include "core/grid/cell_store.h"

#include <algorithm>

namespace vc {

namespace {
const std::string kEmpty;

template <class Cells>
auto LowerBoundColumn(Cells& cells, int col) {
  return std::lower_bound(cells.begin(), cells.end(), col,
                          [](const auto& entry, int c) { return entry.first < c; });
}
}  // namespace

const SparseCellStore::Cell* SparseCellStore::FindCell(int col, int row) const {
  auto r = rows_.find(row);
  if (r == rows_.end()) return nullptr;
  const auto& cells = r->second.cells;
  auto it = LowerBoundColumn(cells, col);
  return (it != cells.end() && it->first == col) ? &it->second : nullptr;
}

SparseCellStore::Cell& SparseCellStore::CellForWrite(int col, int row) {
  auto& cells = rows_[row].cells;
  // Rows are written left to right, so the common case appends.
  if (cells.empty() || cells.back().first < col) return cells.emplace_back(col, Cell{}).second;
  auto it = LowerBoundColumn(cells, col);
  if (it == cells.end() || it->first != col) it = cells.emplace(it, col, Cell{});
  return it->second;
}

void SparseCellStore::Change(int col, int row, const std::function<void(Cell&)>& change) {
  auto r = rows_.find(row);
  if (r == rows_.end()) return;
  auto& cells = r->second.cells;
  auto it = LowerBoundColumn(cells, col);
  if (it == cells.end() || it->first != col) return;
  change(it->second);
  if (it->second.text.empty() && !it->second.object) cells.erase(it);
  if (r->second.Empty()) rows_.erase(r);
}

const std::string& SparseCellStore::Text(int col, int row) const {
  const Cell* cell = FindCell(col, row);
  return cell ? cell->text : kEmpty;
}

void* SparseCellStore::Object(int col, int row) const {
  const Cell* cell = FindCell(col, row);
  return cell ? cell->object : nullptr;
}

void SparseCellStore::SetText(int col, int row, std::string text) {
  if (!text.empty())
    CellForWrite(col, row).text = std::move(text);
  else
    Change(col, row, [](Cell& cell) { cell.text.clear(); });
}

void SparseCellStore::SetObject(int col, int row, void* object) {
  if (object)
    CellForWrite(col, row).object = object;
  else
    Change(col, row, [](Cell& cell) { cell.object = nullptr; });
}

const std::string& SparseCellStore::SecondLine(int row) const {
  auto r = rows_.find(row);
  return r == rows_.end() ? kEmpty : r->second.secondLine;
}

void SparseCellStore::SetSecondLine(int row, std::string text) {
  auto r = rows_.find(row);
  if (r == rows_.end()) {
    if (text.empty()) return;
    r = rows_.emplace(row, Row{}).first;
  }
  r->second.secondLine = std::move(text);
  if (r->second.Empty()) rows_.erase(r);
}

void SparseCellStore::ClearRow(int row) { rows_.erase(row); }

void SparseCellStore::DropRowsFrom(int row) { rows_.erase(rows_.lower_bound(row), rows_.end()); }

void SparseCellStore::DropColumnsFrom(int col) {
  for (auto r = rows_.begin(); r != rows_.end();) {
    auto& cells = r->second.cells;
    cells.erase(LowerBoundColumn(cells, col), cells.end());
    r = r->second.Empty() ? rows_.erase(r) : std::next(r);
  }
}

}  // namespace vc

#pragma once
// Rows the user marked; while the grid's bookmark display is on, their first
// line is filled with kBookmarkColor. Every load empties the list.
#include <algorithm>
#include <vector>

#include "core/grid/grid_types.h"

namespace vc {

constexpr TColor kBookmarkColor = 0x79E1FF;

class TDataGridBookMarkList {
 public:
  void Add(int row) {
    if (!Contains(row)) rows_.push_back(row);
  }
  void Remove(int row) { rows_.erase(std::remove(rows_.begin(), rows_.end(), row), rows_.end()); }
  bool Contains(int row) const { return std::find(rows_.begin(), rows_.end(), row) != rows_.end(); }
  void Clear() { rows_.clear(); }
  int Count() const { return int(rows_.size()); }
  const std::vector<int>& Rows() const { return rows_; }

 private:
  std::vector<int> rows_;
};

}  // namespace vc

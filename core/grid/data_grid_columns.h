#pragma once
// The column collection of the order-line grid. Its count always equals the
// grid's ColCount: adding a column raises ColCount, deleting one lowers it,
// and a change of ColCount adds or removes columns at the end.
#include <memory>
#include <string>
#include <vector>

#include "core/grid/column.h"

namespace vc {

class TDataGridColumns {
 public:
  // grid may be nullptr (a collection that only carries column settings);
  // not owned.
  explicit TDataGridColumns(TDataGrid* grid = nullptr) : grid_(grid) {}
  TDataGridColumns(const TDataGridColumns&) = delete;
  TDataGridColumns& operator=(const TDataGridColumns&) = delete;

  TDataGrid* Grid() const { return grid_; }
  int Count() const { return int(items_.size()); }
  TColumn& operator[](int index) { return *items_.at(std::size_t(index)); }
  const TColumn& operator[](int index) const { return *items_.at(std::size_t(index)); }

  // A new column at the end, named "TColumn-" and the new count.
  TColumn& Add();
  void Delete(int index);
  void Clear();
  // Makes the columns copies of the source's: surplus columns go from the
  // end, missing ones are added there, then each takes its counterpart's
  // values (cells and fixed columns of the grid stay).
  void Assign(const TDataGridColumns& source);

  // Moves a column to another index, the columns between closing up. Only
  // the collection changes: the grid's ColumnMoved moves the cells along.
  void Move(int fromIndex, int toIndex);

  // -1 when the column is not in this collection.
  int IndexOf(const TColumn& column) const;
  // First column whose FieldName equals name ignoring ASCII case; -1 if none.
  int IndexOfField(const std::string& name) const;

  // Changes of the columns in between repaint the grid once, at the end.
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

 private:
  friend class TDataGrid;
  // The grid's side of the count rule, when the grid already has the count.
  TColumn& AddQuietly();
  void DeleteQuietly(int index);

  TDataGrid* grid_;  // not owned
  std::vector<std::unique_ptr<TColumn>> items_;
  int updateCount_ = 0;
};

}  // namespace vc

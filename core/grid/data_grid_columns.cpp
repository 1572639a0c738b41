#include "core/grid/data_grid_columns.h"

#include "core/base/strings.h"
#include "core/grid/data_grid.h"

namespace vc {

TColumn& TDataGridColumns::AddQuietly() {
  // TColumn's constructor is private to this collection.
  items_.push_back(std::unique_ptr<TColumn>(new TColumn(*this, Count())));
  TColumn& column = *items_.back();
  column.fieldName_ = "TColumn-" + std::to_string(Count());
  return column;
}

void TDataGridColumns::DeleteQuietly(int index) {
  items_.erase(items_.begin() + index);
}

void TDataGridColumns::EndUpdate() {
  if (--updateCount_ == 0 && grid_) grid_->InvalidateGrid();
}

TColumn& TDataGridColumns::Add() {
  TColumn& column = AddQuietly();
  if (grid_) grid_->ColumnAdded();
  return column;
}

void TDataGridColumns::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  DeleteQuietly(index);
  if (grid_) grid_->ColumnDeleted();
}

void TDataGridColumns::Clear() {
  BeginUpdate();
  while (Count() > 0) Delete(Count() - 1);
  EndUpdate();
}

void TDataGridColumns::Assign(const TDataGridColumns& source) {
  if (&source == this) return;
  // Resized at the end rather than cleared and rebuilt: a grid shrunk to one
  // column would lose its fixed column and the cells of every other column.
  BeginUpdate();
  while (Count() > source.Count()) Delete(Count() - 1);
  while (Count() < source.Count()) Add();
  for (int i = 0; i < Count(); ++i) (*this)[i].Assign(source[i]);
  EndUpdate();
}

void TDataGridColumns::Move(int fromIndex, int toIndex) {
  if (fromIndex < 0 || toIndex < 0 || fromIndex >= Count() || toIndex >= Count()) return;
  auto moved = std::move(items_[std::size_t(fromIndex)]);
  items_.erase(items_.begin() + fromIndex);
  items_.insert(items_.begin() + toIndex, std::move(moved));
}

int TDataGridColumns::IndexOf(const TColumn& column) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == &column) return int(i);
  return -1;
}

int TDataGridColumns::IndexOfField(const std::string& name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (EqualsNoCase(items_[i]->FieldName(), name)) return int(i);
  return -1;
}

}  // namespace vc

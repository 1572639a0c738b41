#include "core/grid/string_grid_strings.h"

#include "core/grid/grid_error.h"
#include "core/grid/string_grid.h"

namespace vc {

int T_StringGridStrings::Count() const {
  return line_ == Line::Row ? grid_->ColCount() : grid_->RowCount();
}

std::string T_StringGridStrings::Strings(int index) const {
  if (index < 0 || index >= Count()) return std::string();
  return grid_->Cells(Col(index), Row(index));
}

void* T_StringGridStrings::Objects(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return grid_->Objects(Col(index), Row(index));
}

bool T_StringGridStrings::LineInGrid() const {
  return index_ >= 0 && index_ < (line_ == Line::Row ? grid_->RowCount() : grid_->ColCount());
}

void T_StringGridStrings::CheckIndex(int index) const {
  if (!LineInGrid() || index < 0 || index >= Count()) throw EInvalidGridOperation(kGridIndexOutOfRange);
}

void T_StringGridStrings::SetStrings(int index, std::string value) {
  CheckIndex(index);
  grid_->SetCells(Col(index), Row(index), std::move(value));
}

void T_StringGridStrings::SetObjects(int index, void* object) {
  CheckIndex(index);
  grid_->SetObjects(Col(index), Row(index), object);
}

std::vector<std::string> T_StringGridStrings::List() const {
  std::vector<std::string> list;
  const int count = Count();
  list.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) list.push_back(Strings(i));
  return list;
}

void T_StringGridStrings::Assign(const std::vector<std::string>& values) {
  const int count = Count();
  if (!LineInGrid() || int(values.size()) > count) throw EInvalidGridOperation(kGridIndexOutOfRange);
  for (int i = 0; i < count; ++i)
    SetStrings(i, std::size_t(i) < values.size() ? values[std::size_t(i)] : std::string());
}

void T_StringGridStrings::Clear() {
  if (LineInGrid()) grid_->ClearLine(line_ == Line::Row, index_);
}

}  // namespace vc

#include "core/grid/data_grid.h"

#include <algorithm>
#include <initializer_list>

#include "core/grid/line_kind.h"

namespace vc {

namespace {
class ReentryGuard {
 public:
  explicit ReentryGuard(int& counter) : counter_(counter) { ++counter_; }
  ~ReentryGuard() { --counter_; }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;

 private:
  int& counter_;
};
}  // namespace

TDataGrid::TDataGrid()
    : columns_(this),
      secondEdit_(std::make_unique<TI_InplaceSecondEdit>()),
      choiceEdit_(std::make_unique<TI_InplaceChoiceEdit>()),
      floatEdit_(std::make_unique<TI_InplaceFloatEdit>()),
      gridEdit_(std::make_unique<TI_InplaceGridEdit>()),
      comboEdit_(std::make_unique<TI_InplaceComboEdit>()) {
  SetDefaultRowHeight(17);
  Options.Include(TGridOption::goColSizing);
  Options.Include(TGridOption::goEditing);
  MatchColumnsToColCount();
  for (TInplaceEdit* editor : std::initializer_list<TInplaceEdit*>{
           secondEdit_.get(), choiceEdit_.get(), floatEdit_.get(), gridEdit_.get(), comboEdit_.get()}) {
    editor->OnChange = [this] { EditorTextChanged(); };
    editor->MoveAway();
  }
  gridEdit_->OnButtonClick = [this] { StartExternalLookup(); };
}

TDataGrid::~TDataGrid() { destroying_ = true; }

void TDataGrid::SetRowCountMin(int value) {
  rowCountMin_ = std::max(value, 0);
  if (rowCountMin_ > RowCount()) SetRowCount(rowCountMin_);
}

void TDataGrid::SetMaxSecondHeight(int value) { maxSecondHeight_ = std::clamp(value, 50, 100); }

char TDataGrid::LineKind(int row) const { return LineKindOf(Cells(0, row)); }

void TDataGrid::ColumnAdded() {
  if (columnSync_ || destroying_) return;
  ReentryGuard guard(columnSync_);
  SetColCount(columns_.Count());
}

void TDataGrid::ColumnDeleted() {
  if (columnSync_ || destroying_) return;
  ReentryGuard guard(columnSync_);
  SetColCount(ColCount() - 1);
}

void TDataGrid::ColCountChanged(int oldCount) {
  T_StringGrid::ColCountChanged(oldCount);
  if (columnSync_ || destroying_) return;
  MatchColumnsToColCount();
}

void TDataGrid::MatchColumnsToColCount() {
  ReentryGuard guard(columnSync_);
  while (columns_.Count() < ColCount()) columns_.AddQuietly();
  while (columns_.Count() > ColCount()) columns_.DeleteQuietly(columns_.Count() - 1);
}

void TDataGrid::WriteCell(int col, int row, std::string value) {
  const TColumn* column = col < columns_.Count() ? &columns_[col] : nullptr;
  if (column && !cellEventsSuppressed_ && IsDecimalKind(column->NumericKind) && OnBeforeSetcell)
    OnBeforeSetcell(*this, col, row, value, column->FieldName());
  StoreCell(col, row, std::move(value));
  InvalidateCell(col, row);
  // A change the editor did not make shows in the editor at once.
  if (activeEditor_ && !writingFromEditor_ && !secondLineMode_ && col == editCol_ && row == editRow_) {
    activeEditor_->SetText(Cells(col, row));
    if (View()) View()->EditorChanged();
  }
  if (col > 0 && !loading_ && !cellEventsSuppressed_ && OnAfterCellWrite)
    OnAfterCellWrite(*this, col, row, column ? column->FieldName() : std::string());
}

void TDataGrid::LineCleared(bool row, int index) {
  T_StringGrid::LineCleared(row, index);
  if (!activeEditor_ || (row ? editRow_ != index : secondLineMode_ || editCol_ != index)) return;
  activeEditor_->SetText(Cells(secondLineMode_ ? kSecondLineColumn : editCol_, editRow_));
  if (View()) View()->EditorChanged();
}

bool TDataGrid::CellWritesQuiet(int /*row*/) const {
  const bool hooks = !cellEventsSuppressed_ && (OnBeforeSetcell || (OnAfterCellWrite && !loading_));
  return !hooks && !activeEditor_ && !(View() && CellInvalidation());
}

void TDataGrid::BeginLoading() {
  SetCellInvalidation(false);
  HideEditor();
  loading_ = true;
}

void TDataGrid::EndLoading(bool resetCursor) {
  if (!loading_) return;
  if (resetCursor) MoveCursorHome();
  SetCellInvalidation(true);
  loading_ = false;
  InvalidateGrid();  // nothing was repainted while loading
}

void TDataGrid::Loaded() {
  if (OnAfterloading) OnAfterloading(*this);
}

}  // namespace vc

// The host's look-up for cfdblocate cells: the button (or F2) posts the
// private message kExternalLookupMessage with the editor's text and the
// screen point below the cell; on that message the host's handler runs and
// may append records through the callback it is handed. What those
// handlers throw ends here.
#include "core/grid/data_grid.h"

namespace vc {

void TDataGrid::StartExternalLookup() {
  if (gridReadOnly_ || !OnExternalDBGridEditor || !activeEditor_) return;
  const TRect cell = CellRect(Col(), Row());
  TPoint below{cell.Left, cell.Bottom};
  if (View()) below = View()->ClientToScreen(below);
  pendingLookup_ = PendingLookup{activeEditor_->Text(), editCol_, editRow_, below};
  Post(kExternalLookupMessage);
}

void TDataGrid::RunExternalLookup() {
  const PendingLookup lookup = pendingLookup_;
  if (!OnExternalDBGridEditor || lookup.col < 0 || lookup.col >= columns_.Count()) return;
  try {
    if (BeforeExternalLookup && !BeforeExternalLookup(*this, lookup.col, lookup.row)) return;
    std::string text = lookup.text;
    const TAppendRecord2 appendRecord = [this](int aCol, int aRow, TDataSet* dataSet) {
      try {
        if (OnAppendRecord) OnAppendRecord(nullptr, aCol, aRow, std::string(), dataSet);
      } catch (...) {
      }
    };
    OnExternalDBGridEditor(text, columns_[lookup.col].FieldName(), lookup.col, lookup.row,
                           lookup.position, appendRecord, EditorDataSet);
  } catch (...) {
    // The host's look-up failed; the grid goes on as it was.
  }
}

void TDataGrid::HandleGridMessage(unsigned message) {
  switch (message) {
    case kExternalLookupMessage:
      RunExternalLookup();
      return;
    case kGridFocusMessage:
      if (View()) View()->FocusGrid();
      return;
    default:
      return;
  }
}

}  // namespace vc

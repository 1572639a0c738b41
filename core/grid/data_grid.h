#pragma once
// The order-line grid: one row per order line, one column per order-line
// field, the column collection, the loading state, the cell-write hooks and
// the order-line stream (order_line_stream.cpp).
#include <functional>
#include <string>

#include "core/grid/bookmark_list.h"
#include "core/grid/data_grid_columns.h"
#include "core/grid/string_grid.h"

namespace vc {

class TDataSet;             // a data set of the host's look-ups; only handed on
class TI_InplaceComboEdit;  // the pick-list editor of the editing layer

class TDataGrid : public T_StringGrid {
 public:
  // Five columns "TColumn-1" … "TColumn-5", DefaultRowHeight 17, goColSizing
  // and goEditing added to the options.
  TDataGrid();
  ~TDataGrid() override;

  TDataGridColumns& Columns() { return columns_; }
  const TDataGridColumns& Columns() const { return columns_; }
  void SetColumns(const TDataGridColumns& source) { columns_.Assign(source); }
  // First column whose FieldName equals name ignoring ASCII case; -1 if none.
  int ColumnIndexOfField(const std::string& name) const { return columns_.IndexOfField(name); }

  // Lower bound of the row count kept by row deletion: negative values
  // store 0, a value above RowCount raises RowCount.
  int RowCountMin() const { return rowCountMin_; }
  void SetRowCountMin(int value);
  // The current column.
  int SelectedIndex() const { return Col(); }
  void SetSelectedIndex(int col) { MoveCursor(col, Row()); }
  // Upper bound for a row grown by its second line, clamped to 50…100.
  int MaxSecondHeight() const { return maxSecondHeight_; }
  void SetMaxSecondHeight(int value);

  TDataGridOptions DataGridOptions;
  TDataSet* EditorDataSet = nullptr;  // not owned
  bool FullColumnsStreaming = false;  // carried; the stream writes every column anyway
  TFontStyles MarkerFontStyle{TFontStyle::fsBold};
  TDataGridBookMarkList& Bookmarks() { return bookmarks_; }
  const TDataGridBookMarkList& Bookmarks() const { return bookmarks_; }
  bool ShowBookmarks = false;

  // Kind of the order line in row `row` (line_kind.h).
  char LineKind(int row) const;

  // Bracket for bulk changes. BeginLoading stops cell invalidation, hides
  // the editor (committing a pending edit) and sets the loading flag; while
  // it is set no OnAfterCellWrite is raised. EndLoading does nothing unless
  // the flag is set; with resetCursor it moves to row 1, column 1 first.
  void BeginLoading();
  void EndLoading(bool resetCursor);
  bool Loading() const { return loading_; }

  // The order-line stream. SaveToStream appends at the end of `stream` and
  // returns false after reporting a failure through ShowPlainMessage; the
  // stream is then cut off. Appending more than maxBytes is such a failure.
  // LoadFromStream replaces the rows from FixedRows on by the stream's rows
  // and returns false when reading failed (the rows read so far stay). Bytes
  // never make it fail; callers bracket it with BeginLoading/EndLoading.
  bool SaveToStream(std::string& stream, std::size_t maxBytes = std::string::npos);
  bool LoadFromStream(const std::string& stream);

  // Commits and hides the in-place editor; the editing layer overrides it.
  virtual void HideEditor() {}
  // While suppressed, a cell write raises neither OnBeforeSetcell nor
  // OnAfterCellWrite (row insertion moves cells this way).
  void SuppressCellEvents(bool suppress) { cellEventsSuppressed_ = suppress; }
  // To be called once the grid's settings are complete: raises OnAfterloading.
  void Loaded();

  // How the grid shows a plain message (may be empty).
  std::function<void(const std::string& text)> ShowPlainMessage;

  // Events. Cell writes raise OnBeforeSetcell for deFloat and deCurrency
  // columns (the value it leaves is stored), then OnAfterCellWrite for
  // columns above 0 when the grid is not loading. The model raises
  // OnAfterloading too; the editing layer raises the editor, row and look-up
  // events; nothing in the grid raises OnChangeColumnsLayout.
  std::function<void(TDataGrid& sender)> OnAfterloading;
  std::function<void(TDataGrid& sender, int aCol, int aRow, TI_InplaceComboEdit& editor)>
      OnBeforeComboEditorSettings;
  std::function<void(TDataGrid& sender)> BeforeDelete;
  std::function<void(TDataGrid& sender)> BeforeInsert;
  std::function<void(TDataGrid& sender)> AfterInsert;
  std::function<void(TDataGrid& sender, int aCol, int aRow, std::string& value)> OnGetEditMask;
  // Raised without a sender, through the callback handed to a look-up.
  std::function<void(TDataGrid* sender, int aCol, int aRow, const std::string& text,
                     TDataSet* dataSet)>
      OnAppendRecord;
  std::function<void(TDataGrid& sender, int aCol, int aRow, std::string& value,
                     const std::string& fieldName)>
      OnBeforeSetcell;
  std::function<void(TDataGrid& sender, TDataGridColumns& columns)> OnChangeColumnsLayout;
  using TAppendRecord2 = std::function<void(int aCol, int aRow, TDataSet* dataSet)>;
  std::function<void(std::string& text, const std::string& fieldName, int aCol, int aRow,
                     TPoint position, const TAppendRecord2& appendRecord,
                     TDataSet* editorDataSet)>
      OnExternalDBGridEditor;
  std::function<void(int aCol, int aRow, bool& force)> OnForceFormatThisCell;

 protected:
  void WriteCell(int col, int row, std::string value) override;
  void ColCountChanged(int oldCount) override;

 private:
  friend class TDataGridColumns;
  void ColumnAdded();
  void ColumnDeleted();
  void MatchColumnsToColCount();

  TDataGridColumns columns_;
  TDataGridBookMarkList bookmarks_;
  // Stops the column-count rule and the ColCount rule from triggering each other.
  int columnSync_ = 0;
  bool destroying_ = false;
  int rowCountMin_ = 0;
  int maxSecondHeight_ = 100;
  bool loading_ = false;
  bool cellEventsSuppressed_ = false;
};

}  // namespace vc

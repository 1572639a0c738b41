#pragma once
// The order-line grid: one row per order line, one column per order-line
// field, the column collection, the loading state, the cell-write hooks and
// the order-line stream (order_line_stream.cpp). Editing in place lives in
// data_grid_editing.cpp (the editors), data_grid_keys.cpp (the keys of the
// grid and of its editors), data_grid_rows.cpp (appending, inserting and
// deleting rows) and data_grid_lookup.cpp (the host's look-up).
#include <functional>
#include <memory>
#include <string>

#include "core/grid/bookmark_list.h"
#include "core/grid/data_grid_columns.h"
#include "core/grid/inplace_editors.h"
#include "core/grid/string_grid.h"

namespace vc {

class TDataSet;  // a data set of the host's look-ups; only handed on

// Messages the grid posts to itself through its view.
constexpr unsigned kExternalLookupMessage = 0x81EA;  // the look-up runs
constexpr unsigned kGridFocusMessage = 0x81EB;       // the grid takes the focus

// Hints of the in-place editors.
extern const char kSecondLineHint[];
extern const char kAnyDataHint[];
extern const char kNumbersOnlyHint[];
extern const char kPickListHint[];
// The colour of every in-place editor but the second-line one.
constexpr TColor kEditorColor = 0xD5D5D5;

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
  // The two colours of the title and marker gradient.
  TColor TitleGradientFrom = clWhite;
  TColor TitleGradientTo = clBtnFace;

  // Kind of the order line in row `row` (line_kind.h).
  char LineKind(int row) const;

  // Bracket for bulk changes. BeginLoading stops cell invalidation, hides
  // the editor (committing a pending edit) and sets the loading flag; while
  // it is set no OnAfterCellWrite is raised. EndLoading does nothing unless
  // the flag is set; with resetCursor it moves to row 1, column 1 first;
  // then the grid is repainted.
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

  // --- editing in place ---
  // Shows the editor for the current cell when the grid allows one
  // (goEditing, a data cell, not loading, the columns complete): an active
  // editor is hidden first, then the editor is chosen and prepared by line
  // kind, Format and GridReadOnly, filled and placed over the cell (over
  // the second-line area in second-line mode).
  void ShowEditor() override;
  // Takes the editor's text into the cell (a read-only editor writes
  // nothing), gives the focus back to the grid, raises OnAfterCellEdit for
  // columns above 0 when not loading (Equal: the text is the one the
  // editor was shown with), hides the editor and repaints the row.
  void HideEditor() override;
  TInplaceEdit* ActiveEditor() const { return activeEditor_; }
  // The cell the active editor edits; -1 when none.
  TGridCoord EditedCell() const { return TGridCoord{editCol_, editRow_}; }
  // Whether the keyboard is in the active editor (else in the grid).
  bool EditorFocused() const { return activeEditor_ && editorFocused_; }
  void SetEditorFocused(bool focused);
  TI_InplaceSecondEdit& SecondEditor() { return *secondEdit_; }
  TI_InplaceChoiceEdit& ChoiceEditor() { return *choiceEdit_; }
  TI_InplaceFloatEdit& FloatEditor() { return *floatEdit_; }
  TI_InplaceGridEdit& LookupEditor() { return *gridEdit_; }
  TI_InplaceComboEdit& ComboEditor() { return *comboEdit_; }

  // The cell's text (the row's second line in second-line mode), then
  // OnGetEditText.
  std::string GetEditText(bool secondLineMode, int col, int row);
  // Writes value into the cell (or the second line) only when it differs;
  // returns whether it was equal; then OnSetEditText.
  bool SetEditText(bool secondLineMode, int col, const std::string& value, int row);
  // The column's EditMask (empty beyond the columns), then OnGetEditMask.
  // Asked once each time a cell editor opens; the editor holds the answer.
  std::string GetEditMask(int col, int row);
  // The text an editor opens with: the cell's, or for a number column of
  // kind deFloat or deCurrency in an ordinary line the cell's number (0
  // when it is none) formatted with the edit mask as a float format.
  std::string EditorStartText(int col, int row, const std::string& editMask);

  // Second-line mode: the editor works on the second line of the current
  // row. F8 in a cell editor starts it when UseSecondLine; it ends with F8
  // or Escape, and as soon as its text is empty.
  bool SecondLineMode() const { return secondLineMode_; }
  void StartSecondLineMode();
  void EndSecondLineMode();
  // Puts the active editor over its cell (or second-line area) again.
  void LayoutChanged() override;
  // Where the second line of a row shows: below its first DefaultRowHeight
  // pixels, from the left edge of LeftStartSecond to the right edge of
  // RightEndSecond (client coordinates; empty when out of sight).
  TRect SecondLineRect(int row) const;

  // The grid read-only mode: every editor opens read-only, the look-up and
  // pick buttons do nothing, no key appends, inserts or deletes rows.
  // Setting it hides the editor and takes row and column sizing and moving
  // out of Options; clearing it puts row moving back.
  bool GridReadOnly() const { return gridReadOnly_; }
  void SetGridReadOnly(bool readOnly);

  // --- keys ---
  // A key for the grid: the sizing and moving keys (LayoutKey), the
  // order-line keys (Enter, End, Left, Right over the navigable columns;
  // appending, inserting and deleting rows), then the base grid's.
  void KeyDown(int& key, TShiftState shift) override;
  // A key while the active editor has the keyboard: the keys the grid
  // takes are used here (key becomes 0); any other stays for the editor.
  // The sizing and moving keys are the grid's, but Ctrl+Shift+Left/Right
  // (the edit control's selection by words).
  void EditorKeyDown(int& key, TShiftState shift);
  void EditorKeyPress(char c) override;
  // A column the order-line keys stop at on the current row: at least 16
  // pixels wide and not read-only (lines of kind '-' and 'a' edit
  // read-only columns too).
  bool Navigable(int col) const;

  // --- focus ---
  // The grid (or its editor) got the keyboard: the current column stays
  // when it is in sight (width not -1, among the first 256), else the
  // first such column from 1 becomes current; the editor shows with
  // goEditing and goAlwaysShowEditor.
  void FocusEntered();
  // The keyboard left the grid and its editor: the editor is hidden.
  void FocusLeft();

  // --- rows ---
  // BeforeInsert, one row more, the new cell offered for selection,
  // AfterInsert.
  void AppendRow();
  // With dgoAppendRow and dgoInsertRow: an empty row at aRow, the rows
  // from it moved down (cells, second lines, heights) without cell events.
  void InsertRow(int aRow, bool focusAfter);
  // With dgoDeleteRow: the row removed, or only emptied (but its marker)
  // when it is the only data row or RowCountMin holds the count.
  void DeleteRow(int aRow, bool focusAfter);

  // --- messages posted to itself, and the look-up ---
  void HandleGridMessage(unsigned message);
  // The look-up editor's button: with OnExternalDBGridEditor assigned and
  // not GridReadOnly, posts kExternalLookupMessage; the look-up then runs.
  void StartExternalLookup();
  // Called before OnExternalDBGridEditor; false cancels the look-up.
  std::function<bool(TDataGrid& sender, int aCol, int aRow)> BeforeExternalLookup;

  // --- moving by the user ---
  // The column's TColumn moves with its cells, so the columns keep the
  // order shown (and the stream is written in it).
  void ColumnMoved(int fromIndex, int toIndex) override;
  void RowMoved(int fromIndex, int toIndex) override;
  // "    Pos.<position> <Bezeichnung1>", or "    Verschieben.." for a row
  // with neither.
  std::string RowDragText(int row) const override;
  std::string ColumnDragText(int col) const override;
  TFont ColumnDragFont(int col) const override;
  TAlignment ColumnDragAlignment(int col) const override;

  // While suppressed, a cell write raises neither OnBeforeSetcell nor
  // OnAfterCellWrite (row insertion moves cells this way).
  void SuppressCellEvents(bool suppress) { cellEventsSuppressed_ = suppress; }
  bool CellEventsSuppressed() const { return cellEventsSuppressed_; }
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

  // Quiet unless a cell hook would run (OnBeforeSetcell, or OnAfterCellWrite
  // outside loading; neither while cell events are suppressed), an editor is
  // open, or a view is told of every changed cell.
  bool CellWritesQuiet(int row) const override;

 protected:
  void LineCleared(bool row, int index) override;
  void WriteCell(int col, int row, std::string value) override;
  void ColCountChanged(int oldCount) override;

 private:
  friend class TDataGridColumns;
  void ColumnAdded();
  void ColumnDeleted();
  void MatchColumnsToColCount();

  bool CanEditShow() const;
  TInplaceEdit& PrepareEditor();
  void EditorTextChanged();
  bool OrderLineKey(int key, TShiftState shift);
  void CellEditorKey(int& key, TShiftState shift);
  void SecondEditorKey(int& key, TShiftState shift);
  int NextNavigable(int col) const;
  void CopyRow(int from, int to);
  void EmptyRow(int row, int firstCol);
  void RunExternalLookup();
  void Post(unsigned message);

  TDataGridColumns columns_;
  TDataGridBookMarkList bookmarks_;
  // Stops the column-count rule and the ColCount rule from triggering each other.
  int columnSync_ = 0;
  bool destroying_ = false;
  int rowCountMin_ = 0;
  int maxSecondHeight_ = 100;
  bool loading_ = false;
  bool cellEventsSuppressed_ = false;

  // The five editors live as long as the grid.
  std::unique_ptr<TI_InplaceSecondEdit> secondEdit_;
  std::unique_ptr<TI_InplaceChoiceEdit> choiceEdit_;
  std::unique_ptr<TI_InplaceFloatEdit> floatEdit_;
  std::unique_ptr<TI_InplaceGridEdit> gridEdit_;
  std::unique_ptr<TI_InplaceComboEdit> comboEdit_;
  TInplaceEdit* activeEditor_ = nullptr;  // one of the five
  int editCol_ = -1;
  int editRow_ = -1;
  std::string shownText_;  // what the active editor opened with
  bool editorFocused_ = false;
  bool writingFromEditor_ = false;
  bool secondLineMode_ = false;
  int secondLineCol_ = 1;
  bool gridReadOnly_ = false;
  struct PendingLookup {
    std::string text;
    int col = -1, row = -1;
    TPoint position;
  } pendingLookup_;
};

}  // namespace vc

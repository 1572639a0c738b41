#pragma once
// The grid base: rows and columns, the fixed ones, row heights and column
// widths, the current cell, the part in sight, the base keys and the
// second-line settings. No painting lives here; the window side reads this
// state (custom_grid_view.cpp: what is in sight and where; custom_grid_keys.cpp:
// the base keys).
#include <functional>
#include <string>
#include <vector>

#include "core/grid/grid_types.h"
#include "core/grid/grid_view.h"

namespace vc {

class T_CustomGrid {
 public:
  T_CustomGrid();
  virtual ~T_CustomGrid() = default;
  T_CustomGrid(const T_CustomGrid&) = delete;
  T_CustomGrid& operator=(const T_CustomGrid&) = delete;

  // At least one column. A count at or below FixedCols lowers FixedCols.
  int ColCount() const { return colCount_; }
  void SetColCount(int value);
  // Never below 2. A count at or below FixedRows lowers FixedRows.
  int RowCount() const { return rowCount_; }
  void SetRowCount(int value);
  // Throw EInvalidGridOperation unless 0 <= value < ColCount (RowCount).
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int value);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int value);

  // Changing a default gives every column (row) that default again.
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int value);
  // -1 hides a column. Reading outside the grid gives the default; setting
  // outside it throws EInvalidGridOperation.
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);

  // The current cell. Moving it outside the grid throws EInvalidGridOperation.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void MoveCursor(int col, int row);
  // The user's move: OnSelectCell may refuse it; the editor follows (it is
  // committed at the old cell and, in editor mode, shown at the new one)
  // and the cell is scrolled into sight. False when refused.
  bool FocusCell(int col, int row);

  // --- what is in sight (custom_grid_view.cpp) ---
  // The window that shows the grid (not owned; nullptr for none).
  TGridView* View() const { return view_; }
  void SetView(TGridView* view) { view_ = view; }
  void SetClientSize(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // The first scrolled row and column in sight (below and right of the
  // fixed ones); kept within the grid.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);
  // The last TopRow (LeftCol) scrolling reaches: from it on, everything to
  // the end is in sight.
  int MaxTopRow() const;
  int MaxLeftCol() const;
  // Whole rows (columns) that fit beside the fixed ones, at least 1.
  int VisibleRowCount() const;
  int VisibleColCount() const;
  // A cell's rectangle in client coordinates without its grid line; empty
  // when it is out of sight or hidden (width -1).
  TRect CellRect(int col, int row) const;
  // The top (left) edge of a row (column) in sight; -1 when out of sight.
  int RowTop(int row) const;
  int ColLeft(int col) const;
  // The cell at a client point; X or Y -1 outside the cells.
  TGridCoord MouseCoord(int x, int y) const;
  // Scrolls so that the cell is in sight.
  void ScrollInView(int col, int row);
  // Measures text through the view.
  int TextWidth(const TFont& font, const std::string& text) const;
  int TextHeight(const TFont& font) const;
  void InvalidateCell(int col, int row);
  void InvalidateRow(int row);
  void InvalidateCol(int col);  // with its title
  void InvalidateGrid();

  // --- keys (custom_grid_keys.cpp) ---
  // A key for the grid itself (not its editor): OnKeyDown first, then the
  // base grid's moves. key becomes 0 when used.
  virtual void KeyDown(int& key, TShiftState shift);
  // Sizing and moving by keys (custom_grid_layout_keys.cpp): Ctrl+Shift+
  // Left/Right narrow and widen the current column (goColSizing), Ctrl+
  // Shift+Up/Down lower and raise the current row (goRowSizing), by 8
  // pixels within 4 and 2000; Alt+Shift+Left/Right move the current column
  // past its neighbour in sight (goColMoving), Alt+Shift+Up/Down the
  // current row (goRowMoving), as a drag moves them; the cursor moves
  // along. False, and nothing done, when the option is off or the key is
  // none of these.
  enum class LayoutKeyKind { None, SizeColumn, SizeRow, MoveColumn, MoveRow };
  static LayoutKeyKind LayoutKeyOf(int key, TShiftState shift);
  bool LayoutKey(int key, TShiftState shift);
  // A typed character: with goEditing, Backspace or any character from 32
  // up opens the editor and passes it on.
  virtual void KeyPress(char c);
  // Editor mode: the editor is shown at the current cell and follows it.
  bool EditorMode() const { return editorMode_; }
  void SetEditorMode(bool on);
  virtual void ShowEditor() {}
  // Commits and hides the in-place editor.
  virtual void HideEditor() {}
  // A character for the active editor (after the grid opened it).
  virtual void EditorKeyPress(char /*c*/) {}
  // Cells moved on the screen (scrolled, sized, moved): an editor follows.
  virtual void LayoutChanged() {}

  // --- the mouse (custom_grid_mouse.cpp) ---
  // A press of the left button: on a title's right edge starts sizing the
  // column (goColSizing), on a fixed row's bottom edge sizing the row
  // (goRowSizing); on a title cell moving the column (goColMoving), on a
  // marker cell moving the row (goRowMoving); on a data cell focuses it,
  // and a second press on the current cell opens the editor (goEditing).
  void MouseDown(int x, int y, TShiftState shift);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  TGridState GridState() const { return gridState_; }
  // What a press at the point would start: the view shows the sizing
  // cursors from this.
  TGridState StateAt(int x, int y) const;
  // Ends a running row or column move; false when none runs.
  bool CancelDrag();
  // While sizing: the x (column) or y (row) where the edge would go.
  int SizingPosition() const { return sizingPos_; }
  // While moving: the picture that follows the mouse, and where the moved
  // row or column would land (the index it would get).
  struct DragImage {
    TRect rect;  // client coordinates
    std::string text;
    TFont font;
    TAlignment alignment = TAlignment::taLeftJustify;
    TColor color = clBtnFace;
  };
  DragImage CurrentDragImage() const;
  int DropIndex() const { return dropIndex_; }
  // Moves a column (row) and everything it holds to another index; the
  // data grid moves its TColumn along.
  virtual void ColumnMoved(int fromIndex, int toIndex);
  virtual void RowMoved(int fromIndex, int toIndex);
  // The text of a row's drag picture, and a column's caption.
  virtual std::string RowDragText(int row) const;
  virtual std::string ColumnDragText(int col) const;
  virtual TFont ColumnDragFont(int col) const { (void)col; return Font; }
  virtual TAlignment ColumnDragAlignment(int col) const { (void)col; return TAlignment::taLeftJustify; }

  // True doubles the height of every row from 1 on, False restores it.
  bool SecondLine() const { return secondLine_; }
  void SetSecondLine(bool value);

  // Raised after RowCount or a row height changed and after a load, while
  // cell invalidation is on.
  std::function<void(T_CustomGrid& sender)> OnUserHeigth;
  std::function<void(T_CustomGrid& sender, int aCol, int aRow, const std::string& fieldName,
                     bool equal)>
      OnAfterCellEdit;
  std::function<void(T_CustomGrid& sender, int aCol, int aRow, const std::string& fieldName)>
      OnAfterCellWrite;
  std::function<void(T_CustomGrid& sender)> OnAfterCellInput;
  std::function<void(T_CustomGrid& sender, int aCol, int aRow, bool& canSelect)> OnSelectCell;
  std::function<void(T_CustomGrid& sender, int& key, TShiftState shift)> OnKeyDown;
  std::function<void(T_CustomGrid& sender, int aCol, int aRow, std::string& value)> OnGetEditText;
  std::function<void(T_CustomGrid& sender, int aCol, int aRow, const std::string& value)>
      OnSetEditText;
  // After a cell was painted (aCol -2: a second line); state: the cell is
  // the current one.
  std::function<void(T_CustomGrid& sender, int aCol, int aRow, const TRect& rect, bool current)>
      OnDrawCell;

  // Settings without rules of their own, kept for the window that shows the
  // grid and for the editing layer.
  TGridOptions Options{TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine,
                       TGridOption::goVertLine, TGridOption::goHorzLine};
  bool UseSecondLine = false;  // second-line text is stored only when true
  TFont SecondFont;
  bool SecondReadOnly = false;
  int LeftStartSecond = 0;  // first and last column spanned by the second line
  int RightEndSecond = 0;
  int GridLineWidth = 1;
  TColor FixedColor = clBtnFace;
  TBorderStyle BorderStyle = TBorderStyle::bsSingle;
  bool DefaultDrawing = true;
  TColor Color = clWindow;
  TFont Font;
  bool ShowHint = false;
  int MinHeight = 0;

  bool CellInvalidation() const { return cellInvalidation_; }

 protected:
  // Raised after the count changed, with the old count.
  virtual void ColCountChanged(int /*oldCount*/) {}
  virtual void RowCountChanged(int /*oldCount*/) {}

  void SetCellInvalidation(bool on) { cellInvalidation_ = on; }
  void RaiseUserHeight();
  // Row 1, column 1, or the nearest cell a grid that small has: loads reset
  // the cursor there and must not fail on a grid of one column.
  void MoveCursorHome();
  // Sets the height of a row if it exists.
  void ResetRowHeight(int row);
  // Base moves; the data grid's keys come first.
  void BaseKeyDown(int& key, TShiftState shift);
  // Non-fixed columns that Tab and the arrows visit (not hidden).
  bool ColumnInSight(int col) const { return ColWidths(col) >= 0; }

 private:
  void MoveColumns(int delta);
  int DropIndexAt(int x, int y) const;
  void TabTo(bool forward);
  void KeepCursorOnScreen();

  int colCount_ = 5;
  int rowCount_ = 5;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  int col_ = 1;
  int row_ = 1;
  bool secondLine_ = false;
  bool cellInvalidation_ = true;
  bool editorMode_ = false;
  TGridState gridState_ = TGridState::gsNormal;
  int dragIndex_ = -1;  // the row or column being sized or moved
  int dropIndex_ = -1;
  int sizingPos_ = 0;
  int sizingOrigin_ = 0;  // the left (top) edge of what is sized
  TPoint mouseAt_;
  TGridView* view_ = nullptr;  // not owned
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int topRow_ = 1;
  int leftCol_ = 1;
};

}  // namespace vc

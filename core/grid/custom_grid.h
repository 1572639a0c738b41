#pragma once
// The grid base: rows and columns, the fixed ones, row heights and column
// widths, the current cell and the second-line settings. No painting lives
// here; the window side reads this state.
#include <functional>
#include <string>
#include <vector>

#include "core/grid/grid_types.h"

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

 private:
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
};

}  // namespace vc

// What of the grid is in sight: the fixed rows and columns always, then the
// rows from TopRow and the columns from LeftCol as far as the client area
// reaches. A hidden column (width below 0) takes no room and no grid line.
#include <algorithm>

#include "core/grid/custom_grid.h"

namespace vc {

namespace {

// Without a view: every character 6 pixels wide, a line 13 high.
constexpr int kPlainCharWidth = 6;
constexpr int kPlainLineHeight = 13;

}  // namespace

int T_CustomGrid::TextWidth(const TFont& font, const std::string& text) const {
  return view_ ? view_->TextWidth(font, text) : int(text.size()) * kPlainCharWidth;
}

int T_CustomGrid::TextHeight(const TFont& font) const {
  return view_ ? view_->TextHeight(font) : kPlainLineHeight;
}

void T_CustomGrid::InvalidateCell(int col, int row) {
  if (!view_ || !cellInvalidation_) return;
  const TRect rect = CellRect(col, row);
  if (!rect.Empty()) view_->InvalidateRect(rect);
}

void T_CustomGrid::InvalidateRow(int row) {
  if (!view_ || !cellInvalidation_) return;
  const int top = RowTop(row);
  if (top >= 0) view_->InvalidateRect(TRect{0, top, clientWidth_, top + RowHeights(row) + GridLineWidth});
}

void T_CustomGrid::InvalidateCol(int col) {
  if (!view_ || !cellInvalidation_) return;
  const int left = ColLeft(col);
  if (left >= 0) view_->InvalidateRect(TRect{left, 0, left + ColWidths(col) + GridLineWidth, clientHeight_});
}

void T_CustomGrid::InvalidateGrid() {
  if (view_ && cellInvalidation_) view_->InvalidateAll();
}

void T_CustomGrid::SetClientSize(int width, int height) {
  clientWidth_ = std::max(0, width);
  clientHeight_ = std::max(0, height);
  SetTopRow(topRow_);
  SetLeftCol(leftCol_);
  LayoutChanged();
}

namespace {

// The largest first row (column) for which everything from it to the end
// still fits the room: scrolling stops with the last one at the bottom.
int LastStart(int first, int count, int room, const std::function<int(int)>& extent) {
  if (count <= first) return first;
  int start = count - 1, used = 0;
  for (int i = count - 1; i >= first; --i) {
    const int size = extent(i);
    if (used + size > room && i < count - 1) break;
    used += size;
    start = i;
  }
  return std::max(first, start);
}

}  // namespace

int T_CustomGrid::MaxTopRow() const {
  if (clientHeight_ <= 0) return rowCount_ - 1;
  int fixedHeight = 0;
  for (int r = 0; r < fixedRows_; ++r) fixedHeight += RowHeights(r) + GridLineWidth;
  return std::max(fixedRows_, LastStart(fixedRows_, rowCount_, clientHeight_ - fixedHeight,
                                        [&](int r) { return RowHeights(r) + GridLineWidth; }));
}

int T_CustomGrid::MaxLeftCol() const {
  if (clientWidth_ <= 0) return colCount_ - 1;
  int fixedWidth = 0;
  for (int c = 0; c < fixedCols_; ++c)
    if (ColWidths(c) >= 0) fixedWidth += ColWidths(c) + GridLineWidth;
  return std::max(fixedCols_, LastStart(fixedCols_, colCount_, clientWidth_ - fixedWidth, [&](int c) {
                    return ColWidths(c) < 0 ? 0 : ColWidths(c) + GridLineWidth;
                  }));
}

void T_CustomGrid::SetTopRow(int row) {
  const int clamped = std::clamp(row, fixedRows_, MaxTopRow());
  if (clamped == topRow_) return;
  topRow_ = clamped;
  InvalidateGrid();
  LayoutChanged();
}

void T_CustomGrid::SetLeftCol(int col) {
  const int clamped = std::clamp(col, fixedCols_, MaxLeftCol());
  if (clamped == leftCol_) return;
  leftCol_ = clamped;
  InvalidateGrid();
  LayoutChanged();
}

int T_CustomGrid::VisibleRowCount() const {
  int y = 0;
  for (int r = 0; r < fixedRows_; ++r) y += RowHeights(r) + GridLineWidth;
  int count = 0;
  for (int r = topRow_; r < rowCount_; ++r) {
    y += RowHeights(r) + GridLineWidth;
    if (y > clientHeight_) break;
    ++count;
  }
  return std::max(1, count);
}

int T_CustomGrid::VisibleColCount() const {
  int x = 0;
  for (int c = 0; c < fixedCols_; ++c)
    if (ColWidths(c) >= 0) x += ColWidths(c) + GridLineWidth;
  int count = 0;
  for (int c = leftCol_; c < colCount_; ++c) {
    if (ColWidths(c) < 0) continue;
    x += ColWidths(c) + GridLineWidth;
    if (x > clientWidth_) break;
    ++count;
  }
  return std::max(1, count);
}

int T_CustomGrid::RowTop(int row) const {
  if (row < 0 || row >= rowCount_ || (row >= fixedRows_ && row < topRow_)) return -1;
  int y = 0;
  for (int r = 0; r < row; ++r) {
    if (r == fixedRows_) r = std::max(r, topRow_);
    if (r >= row) break;
    y += RowHeights(r) + GridLineWidth;
    if (y >= clientHeight_) return -1;
  }
  return y < clientHeight_ ? y : -1;
}

int T_CustomGrid::ColLeft(int col) const {
  if (col < 0 || col >= colCount_ || ColWidths(col) < 0 || (col >= fixedCols_ && col < leftCol_))
    return -1;
  int x = 0;
  for (int c = 0; c < col; ++c) {
    if (c == fixedCols_) c = std::max(c, leftCol_);
    if (c >= col) break;
    if (ColWidths(c) >= 0) x += ColWidths(c) + GridLineWidth;
    if (x >= clientWidth_) return -1;
  }
  return x < clientWidth_ ? x : -1;
}

TRect T_CustomGrid::CellRect(int col, int row) const {
  const int x = ColLeft(col), y = RowTop(row);
  if (x < 0 || y < 0) return {};
  return TRect{x, y, x + ColWidths(col), y + RowHeights(row)};
}

TGridCoord T_CustomGrid::MouseCoord(int x, int y) const {
  TGridCoord at;
  int left = 0;
  for (int c = 0; c < colCount_ && left <= x; ++c) {
    if (c == fixedCols_) c = std::max(c, leftCol_);
    if (c >= colCount_) break;
    if (ColWidths(c) < 0) continue;
    const int right = left + ColWidths(c) + GridLineWidth;
    if (x >= left && x < right) at.X = c;
    left = right;
  }
  int top = 0;
  for (int r = 0; r < rowCount_ && top <= y; ++r) {
    if (r == fixedRows_) r = std::max(r, topRow_);
    if (r >= rowCount_) break;
    const int bottom = top + RowHeights(r) + GridLineWidth;
    if (y >= top && y < bottom) at.Y = r;
    top = bottom;
  }
  if (at.X < 0 || at.Y < 0 || x < 0 || y < 0) return TGridCoord{};
  return at;
}

void T_CustomGrid::ScrollInView(int col, int row) {
  if (row >= fixedRows_) {
    if (row < topRow_) {
      SetTopRow(row);
    } else if (clientHeight_ > 0) {
      int fixedHeight = 0;
      for (int r = 0; r < fixedRows_; ++r) fixedHeight += RowHeights(r) + GridLineWidth;
      int top = row, used = RowHeights(row) + GridLineWidth;
      while (top > topRow_ && used + RowHeights(top - 1) + GridLineWidth <= clientHeight_ - fixedHeight)
        used += RowHeights(--top) + GridLineWidth;
      if (top > topRow_) SetTopRow(top);
    }
  }
  if (col >= fixedCols_) {
    if (col < leftCol_) {
      SetLeftCol(col);
    } else if (clientWidth_ > 0) {
      int fixedWidth = 0;
      for (int c = 0; c < fixedCols_; ++c)
        if (ColWidths(c) >= 0) fixedWidth += ColWidths(c) + GridLineWidth;
      auto extent = [&](int c) { return ColWidths(c) < 0 ? 0 : ColWidths(c) + GridLineWidth; };
      int left = col, used = extent(col);
      while (left > leftCol_ && used + extent(left - 1) <= clientWidth_ - fixedWidth)
        used += extent(--left);
      if (left > leftCol_) SetLeftCol(left);
    }
  }
}

}  // namespace vc

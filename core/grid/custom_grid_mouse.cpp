// The mouse over the grid: sizing columns at the title's edges and rows at
// the marker's, moving them by their fixed cells, and focusing data cells.
#include <algorithm>
#include <cstdlib>

#include "core/grid/custom_grid.h"

namespace vc {

namespace {

// How near an edge (in pixels) a press sizes instead of clicking.
constexpr int kEdgeReach = 3;
// Nothing is sized below this.
constexpr int kSmallestSize = 4;

}  // namespace

TGridState T_CustomGrid::StateAt(int x, int y) const {
  const TGridCoord at = MouseCoord(x, y);
  if (at.X < 0 || at.Y < 0) return TGridState::gsNormal;
  if (at.Y < fixedRows_ && Options.Contains(TGridOption::goColSizing)) {
    for (int c = at.X - 1; c <= at.X; ++c) {
      const int left = ColLeft(c);
      if (c >= 0 && left >= 0 && std::abs(x - (left + ColWidths(c))) <= kEdgeReach)
        return TGridState::gsColSizing;
    }
  }
  if (at.X < fixedCols_ && Options.Contains(TGridOption::goRowSizing)) {
    for (int r = at.Y - 1; r <= at.Y; ++r) {
      const int top = RowTop(r);
      if (r >= 0 && top >= 0 && std::abs(y - (top + RowHeights(r))) <= kEdgeReach)
        return TGridState::gsRowSizing;
    }
  }
  if (at.Y < fixedRows_ && at.X >= fixedCols_ && Options.Contains(TGridOption::goColMoving))
    return TGridState::gsColMoving;
  if (at.X < fixedCols_ && at.Y >= fixedRows_ && Options.Contains(TGridOption::goRowMoving))
    return TGridState::gsRowMoving;
  return TGridState::gsNormal;
}

void T_CustomGrid::MouseDown(int x, int y, TShiftState) {
  mouseAt_ = TPoint{x, y};
  const TGridCoord at = MouseCoord(x, y);
  if (at.X < 0 || at.Y < 0) return;
  gridState_ = StateAt(x, y);
  switch (gridState_) {
    case TGridState::gsColSizing: {
      // The edge nearest to the press belongs to the column on its left.
      int col = at.X;
      if (ColLeft(col) >= 0 && std::abs(x - ColLeft(col)) <= kEdgeReach && col > 0) {
        do --col;
        while (col > 0 && ColWidths(col) < 0);
      }
      dragIndex_ = col;
      sizingOrigin_ = ColLeft(col);
      sizingPos_ = x;
      return;
    }
    case TGridState::gsRowSizing: {
      int row = at.Y;
      if (RowTop(row) >= 0 && std::abs(y - RowTop(row)) <= kEdgeReach && row > 0) --row;
      dragIndex_ = row;
      sizingOrigin_ = RowTop(row);
      sizingPos_ = y;
      return;
    }
    case TGridState::gsColMoving:
      dragIndex_ = dropIndex_ = at.X;
      return;
    case TGridState::gsRowMoving:
      dragIndex_ = dropIndex_ = at.Y;
      return;
    case TGridState::gsNormal:
      break;
  }
  if (at.X < fixedCols_ || at.Y < fixedRows_) return;
  const bool again = at.X == col_ && at.Y == row_;
  if (FocusCell(at.X, at.Y) && again && Options.Contains(TGridOption::goEditing))
    SetEditorMode(true);
}

int T_CustomGrid::DropIndexAt(int x, int y) const {
  const TGridCoord at = MouseCoord(std::clamp(x, 0, std::max(0, clientWidth_ - 1)),
                                   std::clamp(y, 0, std::max(0, clientHeight_ - 1)));
  if (gridState_ == TGridState::gsColMoving)
    return at.X < 0 ? dropIndex_ : std::max(at.X, fixedCols_);
  return at.Y < 0 ? dropIndex_ : std::max(at.Y, fixedRows_);
}

void T_CustomGrid::MouseMove(int x, int y) {
  mouseAt_ = TPoint{x, y};
  switch (gridState_) {
    case TGridState::gsColSizing:
    case TGridState::gsRowSizing:
      sizingPos_ = gridState_ == TGridState::gsColSizing ? x : y;
      InvalidateGrid();
      return;
    case TGridState::gsColMoving:
    case TGridState::gsRowMoving:
      dropIndex_ = DropIndexAt(x, y);
      InvalidateGrid();
      return;
    case TGridState::gsNormal:
      return;
  }
}

void T_CustomGrid::MouseUp(int x, int y) {
  MouseMove(x, y);
  const TGridState state = gridState_;
  gridState_ = TGridState::gsNormal;
  switch (state) {
    case TGridState::gsColSizing:
      if (dragIndex_ >= 0) SetColWidths(dragIndex_, std::max(kSmallestSize, sizingPos_ - sizingOrigin_));
      break;
    case TGridState::gsRowSizing:
      if (dragIndex_ >= 0) SetRowHeights(dragIndex_, std::max(kSmallestSize, sizingPos_ - sizingOrigin_));
      break;
    case TGridState::gsColMoving:
      if (dropIndex_ != dragIndex_) ColumnMoved(dragIndex_, dropIndex_);
      break;
    case TGridState::gsRowMoving:
      if (dropIndex_ != dragIndex_) RowMoved(dragIndex_, dropIndex_);
      break;
    case TGridState::gsNormal:
      return;
  }
  dragIndex_ = dropIndex_ = -1;
  InvalidateGrid();
}

bool T_CustomGrid::CancelDrag() {
  if (gridState_ != TGridState::gsColMoving && gridState_ != TGridState::gsRowMoving) return false;
  gridState_ = TGridState::gsNormal;
  dragIndex_ = dropIndex_ = -1;
  InvalidateGrid();
  return true;
}

T_CustomGrid::DragImage T_CustomGrid::CurrentDragImage() const {
  DragImage image;
  if (gridState_ == TGridState::gsRowMoving) {
    image.text = RowDragText(dragIndex_);
    image.font = Font;
    image.color = FixedColor;
    const int width = TextWidth(image.font, image.text) + 8;
    const int height = RowHeights(dragIndex_);
    image.rect = TRect{mouseAt_.X + 8, mouseAt_.Y - height / 2, mouseAt_.X + 8 + width,
                       mouseAt_.Y - height / 2 + height};
  } else if (gridState_ == TGridState::gsColMoving) {
    image.text = ColumnDragText(dragIndex_);
    image.font = ColumnDragFont(dragIndex_);
    image.alignment = ColumnDragAlignment(dragIndex_);
    image.color = FixedColor;
    const int width = std::max(ColWidths(dragIndex_), 16);
    const int height = RowHeights(0);
    image.rect = TRect{mouseAt_.X - width / 2, mouseAt_.Y - height / 2, mouseAt_.X - width / 2 + width,
                       mouseAt_.Y - height / 2 + height};
  }
  return image;
}

std::string T_CustomGrid::RowDragText(int) const { return std::string(); }
std::string T_CustomGrid::ColumnDragText(int) const { return std::string(); }

namespace {

template <typename T>
void MoveEntry(std::vector<T>& items, int from, int to) {
  if (from < 0 || to < 0 || from >= int(items.size()) || to >= int(items.size())) return;
  T moved = items[std::size_t(from)];
  items.erase(items.begin() + from);
  items.insert(items.begin() + to, moved);
}

// Where an index lands when the entry at from moves to to.
int Follow(int index, int from, int to) {
  if (index == from) return to;
  if (from < to && index > from && index <= to) return index - 1;
  if (to < from && index >= to && index < from) return index + 1;
  return index;
}

}  // namespace

void T_CustomGrid::ColumnMoved(int fromIndex, int toIndex) {
  MoveEntry(colWidths_, fromIndex, toIndex);
  col_ = Follow(col_, fromIndex, toIndex);
  InvalidateGrid();
}

void T_CustomGrid::RowMoved(int fromIndex, int toIndex) {
  MoveEntry(rowHeights_, fromIndex, toIndex);
  row_ = Follow(row_, fromIndex, toIndex);
  InvalidateGrid();
}

}  // namespace vc

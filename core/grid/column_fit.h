#pragma once
// Fitting a grid's columns to its width: the columns after an anchor
// column share the room in proportion to their widths, none falls below a
// floor, and what the scaling leaves over goes to the anchor.
#include <vector>

namespace vc {

// No column that takes part in a fit becomes narrower than this.
constexpr int kFitMinColumnWidth = 15;

struct ColumnFit {
  int anchor = 0;            // takes what the others leave over
  int fixedCols = 1;         // columns up to this index keep their widths
  int clientWidth = 0;       // the grid's client width
  bool scrollBarShown = false;
  int scrollBarWidth = 0;    // kept free when no vertical scroll bar is shown
  int gridLineWidth = 1;     // one per column in sight
};

// The widths after the fit. A column takes part when its index is above
// the anchor and above fixedCols (with one fixed column, "Pos." keeps its
// width too) and it is not hidden (-1); every other column keeps its
// width, and the visible ones count against the room. Taking-part
// columns are scaled one after another (new = old × share left ÷ old total
// left); one that would fall below the floor gets the floor, leaves the
// group, and the scaling starts again for the rest. In the ordinary case
// the columns fill the width exactly; room that no column takes (when
// none takes part) goes to the anchor. The anchor never gives up width: where the floors
// take more than the room (or the room is negative, when every taking-part
// column gets the floor) the columns run past the width and the grid
// scrolls, but the marker column keeps its letters, marks and handles.
// Callers pass the designed widths, not the last fitted ones, so that a
// view narrowed and widened again gets its designed proportions back.
std::vector<int> FitColumnsToWidth(std::vector<int> widths, const ColumnFit& fit);

}  // namespace vc

#include "core/grid/column_fit.h"

#include <cstdint>

namespace vc {

namespace {

// Scales the group to share; a column that falls below the floor takes the
// floor, leaves the group, and the rest start over with what is left.
void ScaleGroup(std::vector<int>& widths, std::vector<int> group, int share) {
  for (;;) {
    std::int64_t oldTotal = 0;
    for (int col : group) oldTotal += widths[col];
    std::int64_t shareLeft = share;
    std::vector<int> scaled(group.size());
    bool restart = false;
    for (std::size_t i = 0; i < group.size(); ++i) {
      const int old = widths[group[i]];
      const std::int64_t next = oldTotal > 0 ? old * shareLeft / oldTotal : 0;
      if (next < kFitMinColumnWidth) {
        widths[group[i]] = kFitMinColumnWidth;
        share -= kFitMinColumnWidth;
        group.erase(group.begin() + std::ptrdiff_t(i));
        restart = true;
        break;
      }
      scaled[i] = int(next);
      shareLeft -= next;
      oldTotal -= old;
    }
    if (restart) continue;
    for (std::size_t i = 0; i < group.size(); ++i) widths[group[i]] = scaled[i];
    return;
  }
}

}  // namespace

std::vector<int> FitColumnsToWidth(std::vector<int> widths, const ColumnFit& fit) {
  const int count = int(widths.size());
  if (fit.anchor < 0 || fit.anchor >= count) return widths;
  std::vector<int> group;
  std::int64_t room = fit.clientWidth - (fit.scrollBarShown ? 0 : fit.scrollBarWidth);
  for (int col = 0; col < count; ++col) {
    if (widths[col] < 0) continue;
    room -= fit.gridLineWidth;
    if (col > fit.anchor && col > fit.fixedCols) group.push_back(col);
    else room -= widths[col];
  }
  if (room < 0) {
    for (int col : group) widths[col] = kFitMinColumnWidth;
    return widths;
  }
  ScaleGroup(widths, group, int(room));
  std::int64_t used = 0;
  for (int col : group) used += widths[col];
  if (widths[fit.anchor] >= 0 && room > used) widths[fit.anchor] += int(room - used);
  return widths;
}

}  // namespace vc

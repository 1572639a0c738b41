#pragma once
// Painting an order-line grid onto a canvas, cell by cell, only what the
// client area shows, so that the cost does not grow with the row count:
//   - the title row on a vertical gradient of 20 bands, with the title's
//     caption, alignment and font, word-wrapped with an ellipsis, and a
//     grey frame; other fixed cells in FixedColor;
//   - the marker column on the same gradient with the line kind's letter
//     in navy Tahoma 8 at the top left, lime for a highlighted marker, a
//     red or green mark line at its right edge;
//   - data cells in the column's font and colour (highlight colours for the
//     current cell, the marker font style for 't' and '-', grey for 'a'),
//     the first line of a bookmarked row in kBookmarkColor, the text
//     through the display masks within the first line, word-wrapped with
//     an ellipsis, and a thin kCellFrameColor frame around a non-empty
//     cell's first line;
//   - with UseSecondLine, the second line below the first in SecondFont;
//     painting it sizes the row to the text (DefaultRowHeight + its height
//     + 10, not above MaxSecondHeight), and a capped one shows the picture
//     "CLIP_G" in a navy frame at the bottom left of its row.
// OnDrawCell follows each cell (column -2 for a second line).
#include "core/grid/data_grid.h"
#include "core/grid/grid_canvas.h"

namespace vc {

constexpr TColor kCellFrameColor = 0xF3F1F2;
constexpr int kGradientBands = 20;
extern const char kClipPicture[];  // "CLIP_G"

void PaintDataGrid(TDataGrid& grid, TGridCanvas& canvas, const TRect& clip);

// The first band's top and the colour of each of the 20 bands of a
// gradient from `from` to `to` over height pixels ($00BBGGRR colours).
struct GradientBand {
  int top, bottom;
  TColor color;
};
std::vector<GradientBand> GradientBands(int top, int height, TColor from, TColor to);

}  // namespace vc

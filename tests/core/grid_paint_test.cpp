// What the order-line grid paints, recorded from the canvas.
#include "core/grid/grid_paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/grid/bookmark_list.h"
#include "tests/core/grid_harness.h"

namespace vc {
namespace {

using test::GridHarness;

// Every character 6 pixels wide (7 in bold), lines 13 high, the clip
// picture 16 x 16.
class RecordingCanvas : public TGridCanvas {
 public:
  struct Op {
    std::string kind;  // fill, frame, text, picture
    TRect rect;
    TColor color = 0;
    std::string text;
    TFont font;
  };
  std::vector<Op> ops;

  TColor ColorToRGB(TColor color) override { return StandardColorToRGB(color); }
  void FillRect(const TRect& rect, TColor color) override { ops.push_back({"fill", rect, ColorToRGB(color), "", {}}); }
  void FrameRect(const TRect& rect, TColor color) override { ops.push_back({"frame", rect, ColorToRGB(color), "", {}}); }
  void TextLine(int x, int y, const TRect&, const std::string& text, const TFont& font) override {
    ops.push_back({"text", TRect{x, y, x + TextWidth(font, text), y + 13}, font.Color, text, font});
  }
  int TextWidth(const TFont& font, const std::string& text) override {
    return int(text.size()) * (font.Bold() ? 7 : 6);
  }
  int TextHeight(const TFont&) override { return 13; }
  TPoint PictureSize(const std::string& name) override {
    return name == kClipPicture ? TPoint{16, 16} : TPoint{};
  }
  void DrawPicture(const std::string& name, int x, int y) override {
    ops.push_back({"picture", TRect{x, y, x + 16, y + 16}, 0, name, {}});
  }

  std::vector<Op> Within(const TRect& area, const std::string& kind) const {
    std::vector<Op> found;
    for (const Op& op : ops)
      if (op.kind == kind && op.rect.Left >= area.Left && op.rect.Top >= area.Top &&
          op.rect.Right <= area.Right && op.rect.Bottom <= area.Bottom)
        found.push_back(op);
    return found;
  }
  const Op* Text(const std::string& text) const {
    for (const Op& op : ops)
      if (op.kind == "text" && op.text == text) return &op;
    return nullptr;
  }
};

RecordingCanvas Paint(TDataGrid& grid) {
  RecordingCanvas canvas;
  PaintDataGrid(grid, canvas, TRect{0, 0, grid.ClientWidth(), grid.ClientHeight()});
  return canvas;
}

TEST(grid_paint, titles_and_markers_stand_on_a_gradient_of_twenty_bands) {
  GridHarness h;
  h.Load({{"t"}, {"ahp"}, {"*hg"}});
  const RecordingCanvas canvas = Paint(h.Grid());

  const TRect title = h.Grid().CellRect(2, 0);
  const auto bands = canvas.Within(title, "fill");
  ASSERT_EQ(bands.size(), 17u);  // a 17-pixel title row: 17 bands of one pixel or more
  EXPECT_EQ(bands.front().color, 0xFFFFFFu);
  EXPECT_EQ(bands.back().color, 0xF0F0F0u);
  EXPECT_EQ(GradientBands(0, 40, 0xFFFFFF, 0xF0F0F0).size(), 20u);
  const RecordingCanvas::Op* caption = canvas.Text("Stück");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->font.Name, "Tahoma");
  EXPECT_EQ(canvas.Within(title, "frame").at(0).color, 0x808080u);

  const RecordingCanvas::Op* z = canvas.Text("Z");
  ASSERT_TRUE(z);
  EXPECT_EQ(z->font.Color, clNavy);
  EXPECT_EQ(z->font.Name, "Tahoma");
  EXPECT_EQ(z->font.Height, -11);
  const TRect second = h.Grid().CellRect(0, 2);
  const auto fills = canvas.Within(second, "fill");
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](auto& op) { return op.color == 0x00FF00u; }));
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](auto& op) { return op.color == 0x0000FFu; }));
  const auto third = canvas.Within(h.Grid().CellRect(0, 3), "fill");
  EXPECT_TRUE(std::any_of(third.begin(), third.end(), [](auto& op) { return op.color == 0x008000u; }));
}

TEST(grid_paint, cells_show_their_display_text_font_frame_and_bookmark) {
  GridHarness h;
  h.Load({{"", "1", "2,5", "", "Mutter", "", "", "", "", "12,5"},
          {"t", "2", "2,5", "", "Text", "", "", "", "", "12,5"},
          {"a", "3", "", "", "Alternative"}});
  h.Grid().SetColWidths(4, 100);
  h.Grid().SetColWidths(9, 80);
  h.Grid().ShowBookmarks = true;
  h.Grid().Bookmarks().Add(2);
  h.Grid().MoveCursor(1, 3);
  const RecordingCanvas canvas = Paint(h.Grid());
  EXPECT_TRUE(canvas.Text("12,50 DM"));  // the display mask in an ordinary line
  EXPECT_TRUE(canvas.Text("12,5"));      // and none in a text line
  ASSERT_TRUE(canvas.Text("Text"));
  EXPECT_TRUE(canvas.Text("Text")->font.Bold());
  ASSERT_TRUE(canvas.Text("Alternative"));
  EXPECT_EQ(canvas.Text("Alternative")->font.Color, clGray);

  const TRect name = h.Grid().CellRect(4, 1);
  const auto frames = canvas.Within(name, "frame");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].color, kCellFrameColor);
  EXPECT_TRUE(canvas.Within(h.Grid().CellRect(3, 1), "frame").empty());  // an empty cell has none

  const auto bookmarked = canvas.Within(h.Grid().CellRect(4, 2), "fill");
  EXPECT_TRUE(std::any_of(bookmarked.begin(), bookmarked.end(),
                          [](auto& op) { return op.color == kBookmarkColor; }));
  // "Pos." is right of the marker; the current cell is highlighted.
  const auto current = canvas.Within(h.Grid().CellRect(1, 3), "fill");
  EXPECT_EQ(current.at(0).color, 0xD77800u);

  // A text too wide for its cell ends in an ellipsis.
  h.Grid().SetColWidths(4, 41);
  EXPECT_TRUE(Paint(h.Grid()).Text("Alt..."));

  // A text line shows its masks where the host forces them.
  h.Grid().SetColWidths(9, 80);
  bool force = false;
  h.Grid().OnForceFormatThisCell = [&](int, int, bool& f) { f = force; };
  auto priceTexts = [&] {
    const RecordingCanvas painted = Paint(h.Grid());
    return std::count_if(painted.ops.begin(), painted.ops.end(),
                         [](const RecordingCanvas::Op& op) { return op.text == "12,50 DM"; });
  };
  EXPECT_EQ(priceTexts(), 1);
  force = true;
  EXPECT_EQ(priceTexts(), 2);
}

TEST(grid_paint, a_second_line_sizes_its_row_and_a_capped_one_shows_the_clip) {
  GridHarness h;
  h.Grid().UseSecondLine = true;
  h.Load({{"", "1"}, {"", "2"}});
  std::vector<int> drawnSecondLines;
  h.Grid().OnDrawCell = [&](T_CustomGrid&, int col, int row, const TRect&, bool) {
    if (col == kSecondLineColumn) drawnSecondLines.push_back(row);
  };
  h.Grid().SetCells(kSecondLineColumn, 1, "kurz");
  h.Grid().SetCells(kSecondLineColumn, 2, "eins\r\nzwei\r\ndrei");
  RecordingCanvas canvas = Paint(h.Grid());
  EXPECT_EQ(h.Grid().RowHeights(1), 17 + 13 + 10);
  EXPECT_EQ(h.Grid().RowHeights(2), 50);  // MaxSecondHeight of the order-line grid
  EXPECT_EQ(drawnSecondLines, (std::vector<int>{1, 2}));
  EXPECT_TRUE(canvas.Text("kurz"));
  const TRect row2{0, h.Grid().RowTop(2), 640, h.Grid().RowTop(2) + 50};
  const auto pictures = canvas.Within(row2, "picture");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].text, "CLIP_G");
  EXPECT_EQ(pictures[0].rect.Bottom, row2.Bottom - 2);
  EXPECT_TRUE(canvas.Within(TRect{0, h.Grid().RowTop(1), 640, h.Grid().RowTop(1) + 40}, "picture").empty());
  const auto navy = canvas.Within(row2, "frame");
  EXPECT_TRUE(std::any_of(navy.begin(), navy.end(), [](auto& op) { return op.color == clNavy; }));
  // The second line spans "Pos." and "Stück".
  const RecordingCanvas::Op* kurz = canvas.Text("kurz");
  EXPECT_EQ(kurz->rect.Left, h.Grid().CellRect(1, 1).Left + 2);
  EXPECT_EQ(kurz->rect.Top, h.Grid().RowTop(1) + 17 + 1);
}

TEST(grid_paint, only_the_rows_in_sight_are_painted) {
  std::size_t painted[2] = {};
  for (int i = 0; i < 2; ++i) {
    GridHarness h;
    h.Grid().SetRowCount(i == 0 ? 100 : 10000);
    for (int row = 1; row < h.Grid().RowCount(); ++row) h.Grid().SetCells(4, row, "Artikel");
    h.Grid().SetTopRow(50);
    painted[i] = Paint(h.Grid()).ops.size();
  }
  EXPECT_EQ(painted[0], painted[1]);
  EXPECT_GT(painted[0], 0u);
}

}  // namespace
}  // namespace vc

#include "core/grid/grid_paint.h"

#include <algorithm>

#include "core/grid/display_text.h"
#include "core/grid/line_kind.h"
#include "core/grid/text_layout.h"
#include "core/platform/platform.h"

namespace vc {

const char kClipPicture[] = "CLIP_G";

namespace {

constexpr int kTextMargin = 2;
constexpr int kMarkWidth = 3;
constexpr TColor kLineColor = 0xC0C0C0;   // grid lines between data cells
constexpr TColor kFixedLineColor = 0x808080;
const TFont kMarkerFont{"Tahoma", -11, clNavy, {}};

TColor Mix(TColor from, TColor to, int step, int steps) {
  auto channel = [&](int shift) {
    const int a = int((from >> shift) & 0xFF), b = int((to >> shift) & 0xFF);
    return TColor(a + (b - a) * step / std::max(1, steps)) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

bool Intersects(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

class GridPainter {
 public:
  GridPainter(TDataGrid& grid, TGridCanvas& canvas, const TRect& clip)
      : grid_(grid), canvas_(canvas), clip_(clip),
        settings_(CurrentPlatform().FormatSettings()),
        measureFor_([this](const TFont& font) {
          return [this, font](const std::string& text) { return canvas_.TextWidth(font, text); };
        }) {}

  void Paint() {
    const int width = grid_.ClientWidth(), height = grid_.ClientHeight();
    const int line = grid_.GridLineWidth;
    int y = 0;
    for (int row = 0; row < grid_.RowCount() && y < height; ++row) {
      if (row == grid_.FixedRows()) row = std::max(row, grid_.TopRow());
      if (row >= grid_.RowCount()) break;
      if (row >= grid_.FixedRows()) SizeForSecondLine(row);
      const int rowHeight = grid_.RowHeights(row);
      int x = 0;
      for (int col = 0; col < grid_.ColCount() && x < width; ++col) {
        if (col == grid_.FixedCols()) col = std::max(col, grid_.LeftCol());
        if (col >= grid_.ColCount()) break;
        const int colWidth = grid_.ColWidths(col);
        if (colWidth < 0) continue;
        const TRect cell{x, y, x + colWidth, y + rowHeight};
        const bool fixed = row < grid_.FixedRows() || col < grid_.FixedCols();
        if (Intersects(cell, clip_) || Intersects(LinesOf(cell, line), clip_)) {
          PaintCell(col, row, cell);
          PaintLines(cell, line, fixed);
          if (grid_.OnDrawCell) grid_.OnDrawCell(grid_, col, row, cell, IsCurrent(col, row));
        }
        x += colWidth + line;
      }
      if (x < width) canvas_.FillRect(TRect{x, y, width, y + rowHeight + line}, grid_.Color);
      if (row >= grid_.FixedRows() && grid_.UseSecondLine) PaintSecondLine(row);
      y += rowHeight + line;
    }
    if (y < height) canvas_.FillRect(TRect{0, y, width, height}, grid_.Color);
  }

 private:
  static TRect LinesOf(const TRect& cell, int line) {
    return TRect{cell.Left, cell.Top, cell.Right + line, cell.Bottom + line};
  }

  bool IsCurrent(int col, int row) const { return col == grid_.Col() && row == grid_.Row(); }

  void PaintLines(const TRect& cell, int line, bool fixed) {
    if (line <= 0) return;
    const TColor color = fixed ? kFixedLineColor : kLineColor;
    const bool vertical = grid_.Options.Contains(fixed ? TGridOption::goFixedVertLine : TGridOption::goVertLine);
    const bool horizontal = grid_.Options.Contains(fixed ? TGridOption::goFixedHorzLine : TGridOption::goHorzLine);
    const TColor back = grid_.Color;
    canvas_.FillRect(TRect{cell.Right, cell.Top, cell.Right + line, cell.Bottom + line}, vertical ? color : back);
    canvas_.FillRect(TRect{cell.Left, cell.Bottom, cell.Right, cell.Bottom + line}, horizontal ? color : back);
  }

  void PaintGradient(const TRect& cell, TColor override = clNone) {
    if (override != clNone) {
      canvas_.FillRect(cell, override);
      return;
    }
    for (const GradientBand& band :
         GradientBands(cell.Top, cell.Height(), canvas_.ColorToRGB(grid_.TitleGradientFrom),
                       canvas_.ColorToRGB(grid_.TitleGradientTo)))
      canvas_.FillRect(TRect{cell.Left, band.top, cell.Right, band.bottom}, band.color);
  }

  // Text laid into a box: wrapped, as many lines as fit, aligned.
  void PaintText(const std::string& text, const TRect& box, const TFont& font, TAlignment alignment) {
    if (text.empty() || box.Empty()) return;
    const MeasureText measure = measureFor_(font);
    const int lineHeight = std::max(1, canvas_.TextHeight(font));
    const int width = box.Width() - 2 * kTextMargin;
    const int fitting = std::max(1, (box.Height() - kTextMargin) / lineHeight);
    const std::vector<std::string> lines = FitLines(WrapText(text, width, measure), fitting, width, measure);
    int y = box.Top + kTextMargin;
    for (const std::string& line : lines) {
      int x = box.Left + kTextMargin;
      if (alignment != TAlignment::taLeftJustify) {
        const int free = width - measure(line);
        x += alignment == TAlignment::taRightJustify ? free : free / 2;
      }
      canvas_.TextLine(x, y, box, line, font);
      y += lineHeight;
    }
  }

  void PaintCell(int col, int row, const TRect& cell) {
    const bool titleRow = row < grid_.FixedRows();
    const TDataGridColumns& columns = grid_.Columns();
    const TColumn* column = col < columns.Count() ? &columns[col] : nullptr;
    if (titleRow) {
      PaintGradient(cell);
      std::string caption = column ? column->Title().Caption() : std::string();
      if (caption.empty()) caption = grid_.Cells(col, row);
      PaintText(caption, cell, column ? column->Title().Font() : grid_.Font,
                column ? column->Title().Alignment() : TAlignment::taLeftJustify);
      canvas_.FrameRect(cell, clGray);
      return;
    }
    if (col < grid_.FixedCols()) {
      if (col == 0) return PaintMarker(row, cell);
      canvas_.FillRect(cell, grid_.FixedColor);
      return;
    }
    PaintDataCell(col, row, cell, column);
  }

  void PaintMarker(int row, const TRect& cell) {
    const std::string& marker = grid_.Cells(0, row);
    PaintGradient(cell, MarkerHighlighted(marker) ? clLime : clNone);
    const std::string letter = LineKindLetter(LineKindOf(marker));
    if (!letter.empty())
      canvas_.TextLine(cell.Left + kTextMargin, cell.Top + 1, cell, letter, kMarkerFont);
    const TMarkLine mark = MarkLineOf(marker);
    if (mark != TMarkLine::None) {
      const int bottom = std::min(cell.Bottom, cell.Top + grid_.DefaultRowHeight());
      canvas_.FillRect(TRect{cell.Right - kMarkWidth, cell.Top, cell.Right, bottom},
                       mark == TMarkLine::Red ? clRed : clGreen);
    }
  }

  void PaintDataCell(int col, int row, const TRect& cell, const TColumn* column) {
    const char kind = grid_.LineKind(row);
    TFont font = column ? column->Font() : grid_.Font;
    TColor back = column ? column->Color() : grid_.Color;
    if (UsesMarkerFontStyle(kind)) font.Style = grid_.MarkerFontStyle;
    if (kind == 'a') font.Color = clGray;
    const TGridCoord edited = grid_.EditedCell();
    const bool editorHere = grid_.ActiveEditor() && edited.X == col && edited.Y == row && !grid_.SecondLineMode();
    if (IsCurrent(col, row) && !editorHere) {
      back = NamedColourValue("clHighlight");
      font.Color = NamedColourValue("clHighlightText");
    }
    const TRect first{cell.Left, cell.Top, cell.Right,
                      std::min(cell.Bottom, cell.Top + grid_.DefaultRowHeight())};
    canvas_.FillRect(cell, back);
    if (grid_.ShowBookmarks && grid_.Bookmarks().Contains(row) && !IsCurrent(col, row))
      canvas_.FillRect(first, kBookmarkColor);
    const std::string text = DisplayText(grid_, col, row, settings_);
    PaintText(text, first, font, column ? column->Alignment() : TAlignment::taLeftJustify);
    if (!grid_.Cells(col, row).empty()) canvas_.FrameRect(first, kCellFrameColor);
  }

  // The second line's text and its wrapped height, measured in SecondFont.
  std::vector<std::string> SecondLines(int row, int width) {
    return WrapText(grid_.Cells(kSecondLineColumn, row), width - 2 * kTextMargin,
                    measureFor_(grid_.SecondFont));
  }

  void SizeForSecondLine(int row) {
    capped_ = false;
    if (!grid_.UseSecondLine || grid_.Cells(kSecondLineColumn, row).empty()) return;
    const TRect area = grid_.SecondLineRect(row);
    const int width = area.Empty() ? SecondLineWidth() : area.Width();
    const int textHeight = int(SecondLines(row, width).size()) * canvas_.TextHeight(grid_.SecondFont);
    const int current = grid_.RowHeights(row);
    int wanted = grid_.DefaultRowHeight() + textHeight + (current + 10 < textHeight ? 0 : 10);
    capped_ = wanted > grid_.MaxSecondHeight();
    wanted = std::min(wanted, grid_.MaxSecondHeight());
    if (wanted != current) grid_.SetRowHeights(row, wanted);
  }

  int SecondLineWidth() const {
    int width = 0;
    for (int col = std::max(0, grid_.LeftStartSecond); col <= std::min(grid_.RightEndSecond, grid_.ColCount() - 1); ++col)
      if (grid_.ColWidths(col) >= 0) width += grid_.ColWidths(col) + grid_.GridLineWidth;
    return width;
  }

  void PaintSecondLine(int row) {
    const TRect area = grid_.SecondLineRect(row);
    if (area.Empty() || grid_.Cells(kSecondLineColumn, row).empty()) return;
    if (grid_.SecondLineMode() && grid_.Row() == row && grid_.ActiveEditor()) return;
    canvas_.FillRect(area, grid_.Color);
    const TFont& font = grid_.SecondFont;
    const int lineHeight = std::max(1, canvas_.TextHeight(font));
    // A cut line keeps clear of the clip at its left edge.
    const TPoint size = capped_ ? canvas_.PictureSize(kClipPicture) : TPoint{};
    const int indent = capped_ ? size.X + 4 : 0;
    const std::vector<std::string> lines = SecondLines(row, area.Width() - indent);
    int y = area.Top + kTextMargin / 2;
    for (const std::string& line : lines) {
      if (y + lineHeight > area.Bottom && y > area.Top + kTextMargin / 2) break;  // whole lines only
      canvas_.TextLine(area.Left + kTextMargin + indent, y, area, line, font);
      y += lineHeight;
    }
    if (capped_) {
      const int top = RowBottom(row) - size.Y - 2;
      const TRect frame{area.Left + 1, top - 1, area.Left + 1 + size.X + 2, top + size.Y + 1};
      canvas_.FillRect(frame, clWhite);
      canvas_.DrawPicture(kClipPicture, frame.Left + 1, top);
      canvas_.FrameRect(frame, clNavy);
    }
    if (grid_.OnDrawCell) grid_.OnDrawCell(grid_, kSecondLineColumn, row, area, false);
  }

  int RowBottom(int row) const { return grid_.RowTop(row) + grid_.RowHeights(row); }

  TDataGrid& grid_;
  TGridCanvas& canvas_;
  TRect clip_;
  TFormatSettings settings_;
  std::function<MeasureText(const TFont&)> measureFor_;
  bool capped_ = false;  // the row being painted had its second line cut
};

}  // namespace

std::vector<GradientBand> GradientBands(int top, int height, TColor from, TColor to) {
  std::vector<GradientBand> bands;
  bands.reserve(kGradientBands);
  for (int i = 0; i < kGradientBands; ++i) {
    const int bandTop = top + height * i / kGradientBands;
    const int bandBottom = top + height * (i + 1) / kGradientBands;
    if (bandBottom > bandTop) bands.push_back({bandTop, bandBottom, Mix(from, to, i, kGradientBands - 1)});
  }
  return bands;
}

void PaintDataGrid(TDataGrid& grid, TGridCanvas& canvas, const TRect& clip) {
  GridPainter(grid, canvas, clip).Paint();
}

TColor StandardColorToRGB(TColor color) {
  if (!(color & kSystemColourFlag)) return color & 0xFFFFFF;
  // The standard colours of Windows, by system colour index.
  static const TColor kSystem[] = {
      0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
      0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
      0xA0A0A0, 0x6D6D6D, 0x000000, 0x544E43, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF};
  const unsigned index = color & 0xFF;
  return index < sizeof kSystem / sizeof kSystem[0] ? kSystem[index] : 0;
}

}  // namespace vc

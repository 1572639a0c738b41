#pragma once
// Word wrapping of parsed markup into positioned runs: what a label draws.
//
// Drawing a layout: for each line, for each run, draw run.text at
// (run.left, run.top) in the label's font, bold when run.bold; a run with
// IsLink() is drawn underlined in the link colour (kLinkColor). All runs of
// a line share the line's top and height (the fonts differ only in weight).
// Coordinates are relative to the origin the layout was made for (0, 0), or
// moved by Offset.
//
// Wrapping: lines break at blanks; the blanks at a break are dropped, so a
// wrapped line never begins with one (a line after "<BR>" keeps its leading
// blanks). A word wider than the whole width is broken between characters,
// so no text is lost to clipping. Every "<BR>" ends a line, so a text that
// ends in "<BR>" has an empty last line.
#include <string>
#include <vector>

#include "core/graphics/font.h"
#include "core/ui/markup/markup_parser.h"
#include "core/ui/markup/text_measurer.h"

namespace vc {

// The colour of link text: blue ($00BBGGRR).
constexpr TColor kLinkColor = 0xFF0000;
// maxWidth for a layout that never wraps (only "<BR>" breaks lines).
constexpr int kNoWrap = -1;

struct LayoutRun {
  int left = 0, top = 0, width = 0, height = 0;
  std::string text;
  bool bold = false;
  bool underline = false;  // links are drawn underlined whatever this says
  int link = -1;  // index into MarkupLayout::links, -1 for plain text
  bool IsLink() const { return link >= 0; }
};

struct LayoutLine {
  int top = 0, height = 0;
  int width = 0;  // up to the end of the last word
  std::vector<LayoutRun> runs;
};

struct MarkupLayout {
  std::vector<LayoutLine> lines;
  std::vector<std::string> links;  // targets, as the document gave them
  int width = 0;   // the widest line
  int height = 0;  // all lines

  // The link under a point, or -1.
  int LinkAt(int x, int y) const;
  void Offset(int dx, int dy);
};

// Lays the document out in the font, wrapped to maxWidth pixels (kNoWrap:
// not wrapped). Never throws for any document; measuring calls are linear
// in the text.
MarkupLayout LayoutMarkup(const MarkupDocument& document, const TFont& font, int maxWidth,
                          TextMeasurer& measurer);

}  // namespace vc

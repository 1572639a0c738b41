// Any bytes parse and lay out at any width: no text is lost (every
// character that is not a blank reaches a run), lines stack without gaps,
// runs of a line go left to right, and hit tests name real links.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ui/markup/markup_layout.h"
#include "core/ui/markup/markup_parser.h"
#include "core/ui/sb_html_label.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Widths that differ per character and weight, like a real font's.
class UnevenMeasurer : public vc::TextMeasurer {
 public:
  int TextWidth(const vc::TFont& font, const std::string& text) override {
    int width = 0;
    for (char c : text) width += 3 + static_cast<unsigned char>(c) % 7 + (font.Bold() ? 1 : 0);
    return width;
  }
  int TextHeight(const vc::TFont& font) override { return font.Bold() ? 14 : 13; }
};

std::string NonBlank(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(-1, 400);
  const int x = input.ConsumeIntegralInRange(-10, 500);
  const int y = input.ConsumeIntegralInRange(-10, 500);
  const std::string text = input.ConsumeRemainingBytesAsString();

  const vc::MarkupDocument document = vc::ParseMarkup(text);
  std::string pieceText;
  for (const vc::MarkupPiece& piece : document.pieces) {
    Check(piece.link < int(document.links.size()));
    pieceText += piece.text;
  }
  Check(pieceText.size() <= text.size());

  UnevenMeasurer measurer;
  const vc::MarkupLayout layout = vc::LayoutMarkup(document, vc::TFont{}, width, measurer);
  std::string runText;
  int top = 0;
  for (const vc::LayoutLine& line : layout.lines) {
    Check(line.top == top);
    top += line.height;
    int left = 0;
    for (const vc::LayoutRun& run : line.runs) {
      Check(run.left >= left && run.width >= 0 && run.top == line.top);
      left = run.left + run.width;
      runText += run.text;
    }
    Check(line.width == left);
    Check(line.width <= layout.width);
  }
  Check(layout.height == top);
  Check(NonBlank(runText) == NonBlank(pieceText));
  const int link = layout.LinkAt(x, y);
  Check(link >= -1 && link < int(layout.links.size()));

  vc::TSBHTM label(nullptr);
  label.SetBounds(0, 0, width < 0 ? 0 : width, 20);
  label.SetBevelOuter(x % 4);
  label.SetBorderWidth(y % 9);
  label.SetHTMLText(text);
  label.SetAutoSizing(true);
  label.Paint(measurer);
  Check(label.LinkAt(x, y) < int(label.Layout().links.size()));
  return 0;
}

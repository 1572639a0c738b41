#include "core/ui/markup/markup_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vc {

namespace {

// Coordinates stay far below the int range, so that offsets and sums of a
// layout of any text cannot overflow.
constexpr std::int64_t kMaxCoordinate = std::int64_t(1) << 28;

int Clamp(std::int64_t value) { return int(std::min(value, kMaxCoordinate)); }

int Measured(int pixels) { return Clamp(std::max(0, pixels)); }

bool IsBlank(char c) { return c == ' '; }

struct Part {
  std::string text;
  bool bold = false;
  int link = -1;
  bool underline = false;
};

class LineBuilder {
 public:
  LineBuilder(const TFont& font, int maxWidth, TextMeasurer& measurer)
      : font_(font), maxWidth_(maxWidth), measurer_(measurer) {
    charWidths_.fill(-1);
  }

  void Add(const MarkupPiece& piece) {
    if (piece.kind == MarkupPiece::Kind::LineBreak) {
      FlushWord();
      blanks_.clear();
      EndLine();
      return;
    }
    const std::string& text = piece.text;
    std::size_t i = 0;
    while (i < text.size()) {
      const bool blank = IsBlank(text[i]);
      std::size_t j = i;
      while (j < text.size() && IsBlank(text[j]) == blank) ++j;
      Part part{text.substr(i, j - i), piece.bold, piece.link, piece.underline};
      if (blank) {
        FlushWord();
        blanks_.push_back(std::move(part));
      } else {
        word_.push_back(std::move(part));
      }
      i = j;
    }
  }

  MarkupLayout Finish() {
    FlushWord();
    blanks_.clear();
    if (!runs_.empty() || !layout_.lines.empty()) EndLine();
    layout_.height = Clamp(y_);
    return std::move(layout_);
  }

 private:
  TFont FontOf(bool bold) const {
    TFont font = font_;
    if (bold) font.Style.Include(TFontStyle::fsBold);
    return font;
  }
  int Width(const Part& part) { return Measured(measurer_.TextWidth(FontOf(part.bold), part.text)); }
  bool Wraps() const { return maxWidth_ >= 0; }

  int CharWidth(bool bold, char c) {
    int& cached = charWidths_[(bold ? 256 : 0) + static_cast<unsigned char>(c)];
    if (cached < 0) cached = Measured(measurer_.TextWidth(FontOf(bold), std::string(1, c)));
    return cached;
  }

  void FlushWord() {
    if (word_.empty()) return;
    std::int64_t wordWidth = 0;
    std::vector<int> widths;
    for (const Part& part : word_) {
      widths.push_back(Width(part));
      wordWidth += widths.back();
    }
    std::int64_t blanksWidth = 0;
    std::vector<int> blankWidths;
    for (const Part& blank : blanks_) {
      blankWidths.push_back(Width(blank));
      blanksWidth += blankWidths.back();
    }
    if (Wraps() && lineHasWord_ && x_ + blanksWidth + wordWidth > maxWidth_) {
      EndLine();
      blanks_.clear();
    }
    for (std::size_t k = 0; k < blanks_.size(); ++k) Place(blanks_[k], blankWidths[k]);
    blanks_.clear();
    if (Wraps() && x_ + wordWidth > maxWidth_) {
      PlaceBroken();
    } else {
      for (std::size_t k = 0; k < word_.size(); ++k) Place(word_[k], widths[k]);
    }
    lineHasWord_ = true;
    word_.clear();
  }

  // A word that fits on no line goes character by character, at least one
  // per line.
  void PlaceBroken() {
    for (const Part& part : word_) {
      for (char c : part.text) {
        const int width = CharWidth(part.bold, c);
        if (lineHasWord_ && x_ + width > maxWidth_) EndLine();
        Place(Part{std::string(1, c), part.bold, part.link, part.underline}, width);
        lineHasWord_ = true;
      }
    }
  }

  void Place(const Part& part, int width) {
    if (!runs_.empty() && runs_.back().bold == part.bold && runs_.back().link == part.link &&
        runs_.back().underline == part.underline) {
      runs_.back().text += part.text;
      runs_.back().width = Clamp(std::int64_t(runs_.back().width) + width);
    } else {
      LayoutRun run;
      run.left = Clamp(x_);
      run.width = width;
      run.text = part.text;
      run.bold = font_.Bold() || part.bold;
      run.underline = part.underline;
      run.link = part.link;
      runs_.push_back(std::move(run));
    }
    x_ += width;
  }

  int LineHeight(bool bold) {
    int& cached = heights_[bold ? 1 : 0];
    if (cached < 0) cached = Measured(measurer_.TextHeight(FontOf(bold)));
    return cached;
  }

  void EndLine() {
    LayoutLine line;
    line.top = Clamp(y_);
    line.height = runs_.empty() ? LineHeight(false) : 0;
    for (const LayoutRun& run : runs_) line.height = std::max(line.height, LineHeight(run.bold));
    line.width = Clamp(x_);
    for (LayoutRun& run : runs_) {
      run.top = line.top;
      run.height = line.height;
    }
    line.runs = std::move(runs_);
    runs_.clear();
    layout_.width = std::max(layout_.width, line.width);
    y_ += line.height;
    layout_.lines.push_back(std::move(line));
    x_ = 0;
    lineHasWord_ = false;
  }

  const TFont font_;
  const int maxWidth_;
  TextMeasurer& measurer_;  // not owned
  std::array<int, 512> charWidths_;
  std::array<int, 2> heights_{{-1, -1}};

  MarkupLayout layout_;
  std::vector<LayoutRun> runs_;  // of the line being built
  std::vector<Part> word_;       // the word being collected
  std::vector<Part> blanks_;     // the blanks before it
  std::int64_t x_ = 0, y_ = 0;
  bool lineHasWord_ = false;
};

}  // namespace

int MarkupLayout::LinkAt(int x, int y) const {
  for (const LayoutLine& line : lines) {
    if (y < line.top || y >= line.top + line.height) continue;
    for (const LayoutRun& run : line.runs)
      if (run.IsLink() && x >= run.left && x < run.left + run.width) return run.link;
  }
  return -1;
}

void MarkupLayout::Offset(int dx, int dy) {
  for (LayoutLine& line : lines) {
    line.top += dy;
    for (LayoutRun& run : line.runs) {
      run.left += dx;
      run.top += dy;
    }
  }
}

MarkupLayout LayoutMarkup(const MarkupDocument& document, const TFont& font, int maxWidth,
                          TextMeasurer& measurer) {
  LineBuilder builder(font, maxWidth, measurer);
  for (const MarkupPiece& piece : document.pieces) builder.Add(piece);
  MarkupLayout layout = builder.Finish();
  layout.links = document.links;
  return layout;
}

}  // namespace vc

// HTML labels: the markup drawn the simple way (bold, line breaks,
// entities, word wrap to the label's width inside its border width) until
// the framework's own markup layout takes over the drawing.
#include <string>
#include <vector>

#include "core/ui/html_label.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/simple_markup.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

// Pieces of a run that wrapping may not split: a word, or one blank.
std::vector<std::string> WordsAndBlanks(const std::string& text) {
  std::vector<std::string> pieces;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (!word.empty()) pieces.push_back(word);
      word.clear();
      pieces.emplace_back(" ");
    } else {
      word += c;
    }
  }
  if (!word.empty()) pieces.push_back(word);
  return pieces;
}

class HtmlLabelWindow : public ControlWindow {
 public:
  HtmlLabelWindow(Win32WindowSystem& system, ui::HtmlLabel& label)
      : ControlWindow(system, label), label_(&label) {}

  bool DrawnOnParent() const override { return true; }

  void PaintContent(HDC dc, const RECT& rect) override {
    FillSolid(dc, rect, ToColorRef(label_->GetColor()));
    RECT area = rect;
    ::InflateRect(&area, -label_->BorderWidth, -label_->BorderWidth);
    ui::Font normal = label_->GetFont();
    ui::Font bold = normal;
    bold.bold = true;
    HFONT fonts[2] = {System().FontFor(normal), System().FontFor(bold)};
    ScopedSelect keep(dc, fonts[0]);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    const int lineHeight = metrics.tmHeight;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ToColorRef(normal.color));

    int x = area.left, y = area.top;
    for (const MarkupRun& run : SplitMarkup(label_->HTMLText())) {
      if (run.lineBreak) {
        x = area.left;
        y += lineHeight;
        continue;
      }
      ::SelectObject(dc, fonts[run.bold ? 1 : 0]);
      for (const std::string& piece : WordsAndBlanks(run.text)) {
        if (piece == " " && x == area.left) continue;  // no blank starts a line
        SIZE size{};
        ::GetTextExtentPoint32A(dc, piece.c_str(), int(piece.size()), &size);
        if (x + size.cx > area.right && x > area.left && piece != " ") {
          x = area.left;
          y += lineHeight;
        }
        ::TextOutA(dc, x, y, piece.c_str(), int(piece.size()));
        x += size.cx;
      }
    }
  }

 protected:
  const char* WindowClass() const override { return kHtmlLabelClass; }
  bool ShowsCaption() const override { return false; }

 private:
  ui::HtmlLabel* label_;  // not owned
};

}  // namespace

std::unique_ptr<ControlWindow> MakeHtmlLabelWindow(Win32WindowSystem& system,
                                                   ui::HtmlLabel& label) {
  return std::make_unique<HtmlLabelWindow>(system, label);
}

}  // namespace vc::win

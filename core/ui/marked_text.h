#pragma once
// A read-only text of several lines in which stretches are marked (the
// pieces of a pasted text that went into fields). The window system shows
// it scrollable, the marks highlighted; the user can select and copy but
// not change it.
#include <string>
#include <vector>

#include "core/ui/control.h"

namespace vc::ui {

class HtmlLabel;

// A stretch of the text in characters: [start, start + length).
struct TextMark {
  int start = 0;
  int length = 0;
  bool operator==(const TextMark& o) const { return start == o.start && length == o.length; }
};

class MarkedText : public Control {
 public:
  MarkedText(Component* owner, std::string name);

  // ANSI text whose lines end in a single "\n" (a line end is one
  // character, as the system's rich-edit control counts it).
  const std::string& Text() const { return text_; }
  const std::vector<TextMark>& Marks() const { return marks_; }
  // Marks outside the text are cut to it; empty ones are left out.
  void SetText(const std::string& text, std::vector<TextMark> marks);
  // The marked stretches' texts, in order.
  std::vector<std::string> MarkedPieces() const;

  // The label above the text (not owned): a screen reader names it so.
  const HtmlLabel* Label = nullptr;

  bool CanFocus() const override { return Visible() && Enabled(); }

 private:
  std::string text_;
  std::vector<TextMark> marks_;
};

}  // namespace vc::ui

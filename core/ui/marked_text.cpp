#include "core/ui/marked_text.h"

#include <algorithm>

namespace vc::ui {

MarkedText::MarkedText(Component* owner, std::string name)
    : Control(owner, "TMarkedText", std::move(name)) {
  SetColor(clWindow);
  SetTabStop(true);
}

void MarkedText::SetText(const std::string& text, std::vector<TextMark> marks) {
  const int size = int(text.size());
  std::vector<TextMark> kept;
  for (TextMark mark : marks) {
    const int start = std::clamp(mark.start, 0, size);
    const int end = std::clamp(mark.start + std::max(mark.length, 0), start, size);
    if (end > start) kept.push_back(TextMark{start, end - start});
  }
  text_ = text;
  marks_ = std::move(kept);
  Changed();
}

std::vector<std::string> MarkedText::MarkedPieces() const {
  std::vector<std::string> pieces;
  for (const TextMark& mark : marks_)
    pieces.push_back(text_.substr(std::size_t(mark.start), std::size_t(mark.length)));
  return pieces;
}

}  // namespace vc::ui

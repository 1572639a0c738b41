#include "core/ui/accessibility/accessible_tree.h"

#include "core/ui/markup/markup_parser.h"

namespace vc::ui {

namespace {

constexpr long kDeepLimit = 0x10000;

}  // namespace

bool AccessibleTree::Contains(const AccessiblePath& path) const {
  AccessiblePath parent;
  for (int index : path) {
    if (index < 0 || index >= ChildCount(parent)) return false;
    parent.push_back(index);
  }
  return true;
}

std::optional<long> AccessibleChildId(const AccessiblePath& path) {
  for (int index : path)
    if (index < 0 || index == 0x7FFFFFFF) return std::nullopt;
  switch (path.size()) {
    case 0:
      return 0;
    case 1:
      return long(path[0]) + 1;
    case 2:
      // Parts below 32767 and 65535: the number stays within 31 bits.
      if (path[0] >= 0x7FFF || path[1] >= kDeepLimit - 1) return std::nullopt;
      return -(long(path[0]) * kDeepLimit + path[1] + 1);
    default:
      return std::nullopt;
  }
}

std::optional<AccessiblePath> AccessiblePathOfChildId(long childId) {
  if (childId == 0) return AccessiblePath{};
  // A reader may send any number: one AccessibleChildId never gives has no
  // element. -(childId + 1) cannot overflow, unlike -childId for LONG_MIN.
  if (childId > 0) {
    if (childId - 1 >= 0x7FFFFFFF) return std::nullopt;
    return AccessiblePath{int(childId - 1)};
  }
  const long deep = -(childId + 1);
  if (deep / kDeepLimit >= 0x7FFF || deep % kDeepLimit >= kDeepLimit - 1) return std::nullopt;
  return AccessiblePath{int(deep / kDeepLimit), int(deep % kDeepLimit)};
}

std::string AccessibleLabelText(const std::string& html) {
  std::string text;
  bool blank = true;  // drops leading blanks and runs of them
  auto add = [&](char c) {
    const bool isBlank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
    if (isBlank) {
      if (!blank) text += ' ';
      blank = true;
      return;
    }
    text += c;
    blank = false;
  };
  for (const MarkupPiece& piece : ParseMarkup(html).pieces) {
    if (piece.kind == MarkupPiece::Kind::LineBreak)
      add(' ');
    else
      for (char c : piece.text) add(c);
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace vc::ui

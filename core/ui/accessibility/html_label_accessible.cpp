#include "core/ui/accessibility/html_label_accessible.h"

#include <algorithm>

#include "core/ui/markup/markup_parser.h"
#include "core/ui/sb_html_label.h"

namespace vc::ui {

namespace {

bool IsLink(const MarkupDocument& document, const AccessiblePath& path) {
  return path.size() == 1 && path[0] >= 0 && path[0] < int(document.links.size());
}

// The anchor's text with the markup it holds, as the label text is read.
std::string LinkText(const MarkupDocument& document, int link) {
  std::string text;
  for (const MarkupPiece& piece : document.pieces)
    if (piece.link == link && piece.kind == MarkupPiece::Kind::Text) text += piece.text;
  // Run through the label rule so blanks read alike; the text holds no "<".
  return AccessibleLabelText(text);
}

}  // namespace

int HtmlLabelAccessible::ChildCount(const AccessiblePath& path) const {
  return path.empty() ? int(ParseMarkup(label_->HTMLText()).links.size()) : 0;
}

AccessibleElement HtmlLabelAccessible::Element(const AccessiblePath& path) const {
  AccessibleElement element;
  if (path.empty()) {
    element.role = AccessibleRole::StaticText;
    element.name = AccessibleLabelText(label_->HTMLText());
    element.states = kAccReadOnly;
    return element;
  }
  element.role = AccessibleRole::Link;
  const MarkupDocument document = ParseMarkup(label_->HTMLText());
  if (!IsLink(document, path)) return element;
  element.name = LinkText(document, path[0]);
  element.value = document.links[std::size_t(path[0])];
  element.defaultAction = "Öffnen";
  element.states = kAccLinked | kAccFocusable;
  if (path[0] == label_->FocusedLink()) element.states |= kAccFocused;
  return element;
}

std::optional<Rect> HtmlLabelAccessible::Bounds(const AccessiblePath& path) const {
  if (path.size() != 1) return std::nullopt;
  MarkupLayout layout;
  if (auto* own = dynamic_cast<TSBHTM*>(label_))
    layout = own->Layout();
  else if (measurer_)
    layout = PaintHtmlLabel(*label_, *measurer_);
  bool found = false;
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const LayoutLine& line : layout.lines)
    for (const LayoutRun& run : line.runs) {
      if (run.link != path[0]) continue;
      if (!found) {
        left = run.left, top = run.top, right = run.left + run.width, bottom = run.top + run.height;
        found = true;
        continue;
      }
      left = std::min(left, run.left), top = std::min(top, run.top);
      right = std::max(right, run.left + run.width);
      bottom = std::max(bottom, run.top + run.height);
    }
  if (!found) return std::nullopt;
  return Rect{left, top, right - left, bottom - top};
}

std::optional<AccessiblePath> HtmlLabelAccessible::FocusedElement() const {
  if (label_->FocusedLink() < 0) return std::nullopt;
  return AccessiblePath{label_->FocusedLink()};
}

bool HtmlLabelAccessible::DoDefaultAction(const AccessiblePath& path) {
  return path.size() == 1 && label_->FollowLink(path[0]);
}

}  // namespace vc::ui

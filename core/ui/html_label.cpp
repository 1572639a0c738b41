#include "core/ui/html_label.h"

#include "core/base/virtual_keys.h"
#include "core/ui/markup/markup_parser.h"
#include "core/ui/sb_html_label.h"

namespace vc::ui {

HtmlLabel::HtmlLabel(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("THTMLabel");
}

void HtmlLabel::SetHTMLText(const std::string& html) {
  if (html_ == html) return;
  html_ = html;
  links_ = ParseMarkup(html_).links;
  focusedLink_ = -1;
  SetTabStop(!links_.empty());
  Changed();
}

void HtmlLabel::MouseDown(int, int) {}

int HtmlLabel::CursorAt(int, int) const { return crDefault; }

void HtmlLabel::SetFocusedLink(int link) {
  if (focusedLink_ == link) return;
  focusedLink_ = link;
  Changed();
}

void HtmlLabel::FocusEdgeLink(bool forward) {
  SetFocusedLink(links_.empty() ? -1 : forward ? 0 : LinkCount() - 1);
}

bool HtmlLabel::FocusNextLink(bool forward) {
  // A label entered without Tab (a click, a screen reader) is on no link
  // yet: the first step lands on the edge link.
  const int next = focusedLink_ < 0 ? (forward ? 0 : LinkCount() - 1)
                                     : focusedLink_ + (forward ? 1 : -1);
  if (next < 0 || next >= LinkCount()) return false;
  SetFocusedLink(next);
  return true;
}

bool HtmlLabel::FollowLink(int index) {
  if (index < 0 || index >= LinkCount()) return false;
  if (FollowLabelLink(links_[std::size_t(index)]) && OnLinkOpened) OnLinkOpened();
  return true;
}

bool HtmlLabel::TakesKey(int key, ShiftState shift) const {
  return focusedLink_ >= 0 && (key == vk::Return || key == vk::Space) && !shift.ctrl && !shift.alt;
}

bool HtmlLabel::KeyDown(int key, ShiftState shift) {
  if (!TakesKey(key, shift)) return Control::KeyDown(key, shift);
  FollowLink(focusedLink_);
  return true;
}

}  // namespace vc::ui

#pragma once
// A label whose text is HTML-lite markup (bold, line breaks, entities,
// links). The window system lays it out and draws it (see
// core/ui/sb_html_label.h for the layout of a label's text).
#include <functional>
#include <string>
#include <vector>

#include "core/ui/control.h"

namespace vc::ui {

// Which dimension of a self-sizing label follows its text.
enum class AutoSizeType { Vertical, Horizontal, Both };

class HtmlLabel : public Control {
 public:
  HtmlLabel(Component* owner, std::string name, std::string className = "THTMLabel");

  const std::string& HTMLText() const { return html_; }
  void SetHTMLText(const std::string& html);

  int BorderWidth = 0;
  // A screen reader reads the new text out whenever it changes (a count
  // beside a list), not only when the user goes to the label.
  bool AnnounceChanges = false;
  // Fired after a clicked link was opened.
  std::function<void()> OnLinkOpened;

  // Mouse input in label coordinates, as the window system delivers it: a
  // press of a mouse button, and the cursor to show over a point.
  virtual void MouseDown(int x, int y);
  virtual int CursorAt(int x, int y) const;

  // Links from the keyboard, as the system's link control takes them: a
  // label that holds links is a tab stop (one without stays out of the tab
  // order); Tab walks from link to link inside it before the focus moves
  // on (WalkTab in tab_walk.h), and Enter or Space follow the focused link.
  // A new text focuses no link.
  int LinkCount() const { return int(links_.size()); }
  // The link the keyboard is on, -1 for none.
  int FocusedLink() const { return focusedLink_; }
  // The focus came by Tab: the first link, or the last one for Shift+Tab.
  void FocusEdgeLink(bool forward);
  // Tab inside the label: the next (previous) link; false, and nothing
  // changes, when there is none, so the focus leaves the label.
  bool FocusNextLink(bool forward);
  // Follows a link of the text by its index, as the label's links are
  // followed (FollowLabelLink, then OnLinkOpened when it was opened);
  // false for an index that names no link.
  bool FollowLink(int index);
  // Whether the key is one the focused link takes (Enter, Space
  // without Ctrl or Alt): a form's own meaning of the key gives way.
  bool TakesKey(int key, ShiftState shift) const;
  bool CanFocus() const override { return !links_.empty(); }
  bool KeyDown(int key, ShiftState shift) override;

 private:
  void SetFocusedLink(int link);

  std::string html_;
  std::vector<std::string> links_;  // the text's link targets, in order
  int focusedLink_ = -1;
};

}  // namespace vc::ui

#pragma once
// A label whose text is HTML-lite markup (bold, line breaks, entities,
// links). The window system lays it out and draws it (see
// core/ui/sb_html_label.h for the layout of a label's text).
#include <functional>
#include <string>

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

 private:
  std::string html_;
};

}  // namespace vc::ui

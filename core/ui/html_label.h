#pragma once
// A label whose text is HTML-lite markup (bold, line breaks, entities,
// links). The window system lays it out and draws it.
#include <functional>
#include <string>

#include "core/ui/control.h"

namespace vc::ui {

enum class AutoSizeType { Vertical, Horizontal, Both };

class HtmlLabel : public Control {
 public:
  HtmlLabel(Component* owner, std::string name, std::string className = "THTMLabel");

  const std::string& HTMLText() const { return html_; }
  void SetHTMLText(const std::string& html);

  bool AutoSizing = false;
  AutoSizeType SizeType = AutoSizeType::Vertical;
  int BorderWidth = 0;
  // Fired after a clicked link was opened.
  std::function<void()> OnLinkOpened;

 private:
  std::string html_;
};

}  // namespace vc::ui

#include "core/ui/html_label.h"

namespace vc::ui {

HtmlLabel::HtmlLabel(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("THTMLabel");
}

void HtmlLabel::SetHTMLText(const std::string& html) {
  if (html_ == html) return;
  html_ = html;
  Changed();
}

}  // namespace vc::ui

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

void HtmlLabel::MouseDown(int, int) {}

int HtmlLabel::CursorAt(int, int) const { return crDefault; }

}  // namespace vc::ui

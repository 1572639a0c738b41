#include "core/ui/page_control.h"

#include <algorithm>

#include "core/ui/window_system.h"

namespace vc::ui {

TabSheet::TabSheet(Component* owner, std::string name, PageControl& pageControl)
    : Control(owner, "TTabSheet", std::move(name)), pageControl_(&pageControl) {
  pageControl.sheets_.push_back(this);
  SetAlign(Align::Client);
  SetParent(&pageControl);
  if (!pageControl.active_) pageControl.active_ = this;
}

PageControl::PageControl(Component* owner, std::string name)
    : Control(owner, "TPageControl", std::move(name)) {}

void PageControl::SetActivePage(TabSheet* sheet) {
  if (active_ == sheet) return;
  active_ = sheet;
  Changed();
}

Rect PageControl::ClientArea() const {
  if (WindowSystem* ws = ActiveWindowSystem()) return ws->PageDisplayArea(*this);
  return Control::ClientArea();
}

int PageControl::ActivePageIndex() const {
  auto it = std::find(sheets_.begin(), sheets_.end(), active_);
  return it == sheets_.end() ? -1 : int(it - sheets_.begin());
}

}  // namespace vc::ui

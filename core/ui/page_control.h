#pragma once
// Tabbed pages: a page control holds tab sheets and shows one at a time.
// Every sheet fills the page control's display area (below the tabs, inside
// the border), which the window system measures for the control's font.
#include <string>
#include <vector>

#include "core/ui/control.h"

namespace vc::ui {

class PageControl;

class TabSheet : public Control {
 public:
  TabSheet(Component* owner, std::string name, PageControl& pageControl);
  PageControl& Pages() { return *pageControl_; }

 private:
  PageControl* pageControl_;  // not owned
};

class PageControl : public Control {
 public:
  PageControl(Component* owner, std::string name);
  const std::vector<TabSheet*>& Sheets() const { return sheets_; }  // not owned
  TabSheet* ActivePage() const { return active_; }                  // not owned
  void SetActivePage(TabSheet* sheet);
  int ActivePageIndex() const;
  // The display area (WindowSystem::PageDisplayArea); the whole control
  // without a window system.
  Rect ClientArea() const override;

 private:
  friend class TabSheet;
  std::vector<TabSheet*> sheets_;  // not owned
  TabSheet* active_ = nullptr;     // not owned
};

}  // namespace vc::ui

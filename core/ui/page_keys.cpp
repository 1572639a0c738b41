#include "core/ui/page_keys.h"

#include <algorithm>

#include "core/base/virtual_keys.h"
#include "core/ui/form.h"

namespace vc::ui {

namespace {

// Out of sight: hidden, or on a page that is not the active one.
bool Hidden(Control& control) {
  if (!control.Visible()) return true;
  auto* sheet = dynamic_cast<TabSheet*>(&control);
  return sheet && sheet->Pages().ActivePage() != sheet;
}

bool InSight(Control& control, const Form& form) {
  for (Control* c = &control; c && c != &form; c = c->Parent())
    if (Hidden(*c)) return false;
  return true;
}

PageControl* FirstShowingPages(Control& parent) {
  for (Control* child : parent.Children()) {
    if (Hidden(*child)) continue;
    if (auto* pages = dynamic_cast<PageControl*>(child)) return pages;
    if (PageControl* inner = FirstShowingPages(*child)) return inner;
  }
  return nullptr;
}

}  // namespace

bool TurnPageByKey(Form& form, int key, ShiftState shift) {
  if (!shift.ctrl || shift.alt) return false;
  int step = 0;
  if (key == vk::Tab) step = shift.shift ? -1 : 1;
  if (!shift.shift && key == vk::Next) step = 1;
  if (!shift.shift && key == vk::Prior) step = -1;
  if (step == 0) return false;
  PageControl* pages = FirstShowingPages(form);
  if (!pages || pages->Sheets().size() < 2) return false;
  const int count = int(pages->Sheets().size());
  const int index = (std::max(pages->ActivePageIndex(), 0) + step + count) % count;
  pages->SetActivePage(pages->Sheets()[std::size_t(index)]);
  if (form.ActiveControl() && !InSight(*form.ActiveControl(), form)) form.SetActiveControl(nullptr);
  return true;
}

}  // namespace vc::ui

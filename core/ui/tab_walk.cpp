#include "core/ui/tab_walk.h"

#include <algorithm>

#include "core/ui/html_label.h"
#include "core/ui/input_policy.h"

namespace vc::ui {

Control* WalkTab(const std::vector<Control*>& order, Control* current, bool forward) {
  const bool listed = std::find(order.begin(), order.end(), current) != order.end();
  if (auto* label = dynamic_cast<HtmlLabel*>(current); label && listed && label->FocusNextLink(forward))
    return current;
  Control* next = NextInTabOrder(order, current, forward);
  if (auto* label = dynamic_cast<HtmlLabel*>(next)) label->FocusEdgeLink(forward);
  return next;
}

}  // namespace vc::ui

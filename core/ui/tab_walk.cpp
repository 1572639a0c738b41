/*
 * Walks Tab and Shift+Tab through a form's stops, letting a label step through its links first. It
 * also reorders a tab list so that each splitter sits beside the pane it sizes.
 */
#include "core/ui/tab_walk.h"

#include <algorithm>

#include "core/ui/html_label.h"
#include "core/ui/input_policy.h"
#include "core/ui/splitter.h"

namespace vc::ui {

Control* WalkTab(const std::vector<Control*>& order, Control* current, bool forward) {
  const bool listed = std::find(order.begin(), order.end(), current) != order.end();
  // Only a label that is itself in the order may keep the focus on its links.
  if (auto* label = dynamic_cast<HtmlLabel*>(current); label && listed && label->FocusNextLink(forward))
    return current;
  Control* next = NextInTabOrder(order, current, forward);
  if (auto* label = dynamic_cast<HtmlLabel*>(next)) label->FocusEdgeLink(forward);
  return next;
}

void PlaceSplittersBesidePanes(std::vector<Control*>& order) {
  // Splitters are collected first because the loop below erases from and inserts into order.
  std::vector<Splitter*> splitters;
  for (Control* control : order)
    if (auto* splitter = dynamic_cast<Splitter*>(control)) splitters.push_back(splitter);
  for (Splitter* splitter : splitters) {
    Control* pane = splitter->Neighbour();
    if (!pane || std::find(order.begin(), order.end(), pane) == order.end()) continue;
    order.erase(std::find(order.begin(), order.end(), splitter));
    auto at = std::find(order.begin(), order.end(), pane);
    if (splitter->GetAlign() == Align::Top) ++at;
    order.insert(at, splitter);
  }
}

}  // namespace vc::ui

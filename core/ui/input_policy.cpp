#include "core/ui/input_policy.h"

#include <algorithm>

#include "core/ui/types.h"

namespace vc::ui {

int NextFocusIndex(int count, int current, bool forward) {
  if (count <= 0) return -1;
  if (current < 0 || current >= count) return forward ? 0 : count - 1;
  return forward ? (current + 1) % count : (current + count - 1) % count;
}

Control* NextInTabOrder(const std::vector<Control*>& order, const Control* current, bool forward) {
  const auto at = std::find(order.begin(), order.end(), current);
  const int next =
      NextFocusIndex(int(order.size()), at == order.end() ? -1 : int(at - order.begin()), forward);
  return next < 0 ? nullptr : order[std::size_t(next)];
}

char CaptionShortcut(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    ++i;
  }
  return 0;
}

bool ModalDone(int& modalResult, const std::function<bool()>& closeQuery) {
  if (modalResult == mrNone) return false;
  if (closeQuery()) return true;
  modalResult = mrNone;
  return false;
}

}  // namespace vc::ui

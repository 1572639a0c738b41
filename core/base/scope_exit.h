#pragma once
// Undoes a step when the scope ends, however it ends:
//
//   grid.BeginLoading();
//   auto endLoading = ScopeExit([&grid] { grid.EndLoading(false); });
//
// The action runs once, from a destructor: it must not throw.
#include <utility>

namespace vc {

template <typename Action>
class [[nodiscard]] ScopeExitAction {
 public:
  explicit ScopeExitAction(Action action) : action_(std::move(action)) {}
  ~ScopeExitAction() { action_(); }
  ScopeExitAction(const ScopeExitAction&) = delete;
  ScopeExitAction& operator=(const ScopeExitAction&) = delete;

 private:
  Action action_;
};

template <typename Action>
ScopeExitAction<Action> ScopeExit(Action action) {
  return ScopeExitAction<Action>(std::move(action));
}

}  // namespace vc

#pragma once
// The system's accessibility interface (IAccessible, through WM_GETOBJECT)
// for a control the framework draws itself, answered from the control's
// AccessibleTree. Standard controls keep the system's own answer.
//
// A window kind that answers owns a ControlAccessibility and hands it its
// messages (HandleMessage: WM_GETOBJECT and the actions it posted to
// itself). The objects given out refer back to it weakly: once the window
// is gone they answer that they are disconnected. The answers are read
// live from the tree; actions a screen reader asks for (a default action,
// a choice) are posted to the window and run from its message loop as
// user input, never inside the reader's call. The first object handed out
// keeps the library loaded for the rest of the process (a reader may keep
// it past FreeLibrary).
#include "shell/win32/win32_api.h"

#include <functional>
#include <memory>
#include <optional>

#include "core/ui/accessibility/accessible_tree.h"

namespace vc::win {

class ControlWindow;

class ControlAccessibility {
 public:
  // window: not owned, outlives this object.
  ControlAccessibility(ControlWindow& window, std::unique_ptr<ui::AccessibleTree> tree);
  ~ControlAccessibility();
  ControlAccessibility(const ControlAccessibility&) = delete;
  ControlAccessibility& operator=(const ControlAccessibility&) = delete;

  ui::AccessibleTree& Tree() { return *tree_; }
  HWND Handle() const;
  // The screen rectangle of an element; nullopt when it has none.
  std::optional<RECT> ScreenRect(const ui::AccessiblePath& path) const;
  // Where an element lies in client coordinates, for kinds that know
  // better than their tree (a system list knows its rows).
  std::function<std::optional<RECT>(const ui::AccessiblePath& path)> ClientRectOf;

  // WM_GETOBJECT for the client area, and the actions posted by the
  // objects given out; true when handled.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Raises a system event (EVENT_OBJECT_FOCUS, ...) for an element.
  void Notify(DWORD event, const ui::AccessiblePath& path) const;
  // Has the control's new name read out as a live region is (its text
  // changed): marks the window polite for the system's reader support the
  // first time, then raises EVENT_OBJECT_LIVEREGIONCHANGED.
  void AnnounceLive();
  // Posts what a screen reader asked for, to run from the message loop.
  enum class Action { Default, Select, Focus };
  void Post(Action action, const ui::AccessiblePath& path) const;

  // Shared with the objects given out; cleared when this object goes.
  struct Anchor {
    ControlAccessibility* owner;  // not owned
  };

 private:
  void Run(Action action, const ui::AccessiblePath& path);

  ControlWindow* window_;  // not owned
  std::unique_ptr<ui::AccessibleTree> tree_;
  std::shared_ptr<Anchor> anchor_;
  HWND annotated_ = nullptr;  // the window marked live, not owned
};

// The system's role and state numbers for the tree's.
long SystemRole(ui::AccessibleRole role);
long SystemStates(unsigned states);

}  // namespace vc::win

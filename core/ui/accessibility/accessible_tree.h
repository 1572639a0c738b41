#pragma once
// What a screen reader is told of a control the framework draws itself.
// The system asks a window for its accessible object (WM_GETOBJECT); a
// control that draws its own content answers from an AccessibleTree: the
// control itself and the elements inside it (list rows, links, table rows
// and cells), each with a role, a name, a description, states and a
// default action. The window system turns the tree into the system's
// interface; the tree itself is portable and decides everything that is
// said.
//
// Elements are addressed by their path from the control: the empty path is
// the control, {i} its child i (from 0), {i, j} child j of child i. A tree
// is read live: every answer reflects the control as it is now, so a path
// may stop naming an element when the control changes (Contains says).
#include <optional>
#include <string>
#include <vector>

#include "core/ui/types.h"

namespace vc::ui {

enum class AccessibleRole {
  List,
  ListItem,
  StaticText,
  Link,
  Table,
  Row,
  Cell,
  ColumnHeader,
  Separator,
  Graphic,
  Text,  // a text field, editable or read-only
};

// States, as a set of bits.
enum AccessibleState : unsigned {
  kAccSelected = 1u << 0,
  kAccFocused = 1u << 1,  // the control's current element (the window system
                          // reports it only while the window has the focus)
  kAccFocusable = 1u << 2,
  kAccSelectable = 1u << 3,
  kAccLinked = 1u << 4,
  kAccReadOnly = 1u << 5,
  kAccOffscreen = 1u << 6,  // scrolled out of sight
};

struct AccessibleElement {
  AccessibleRole role = AccessibleRole::StaticText;
  std::string name;
  std::string description;
  std::string value;
  // What the default action is called; empty when there is none.
  std::string defaultAction;
  unsigned states = 0;
};

using AccessiblePath = std::vector<int>;

class AccessibleTree {
 public:
  virtual ~AccessibleTree() = default;

  // Children of the element at path (a path that Contains).
  virtual int ChildCount(const AccessiblePath& path) const = 0;
  // The element at path (a path that Contains).
  virtual AccessibleElement Element(const AccessiblePath& path) const = 0;
  // Where the element lies in the control's client coordinates, when the
  // tree knows it; the window system knows the control's own rectangle.
  virtual std::optional<Rect> Bounds(const AccessiblePath& /*path*/) const { return std::nullopt; }
  // The control's current element (the one kAccFocused marks), if any.
  virtual std::optional<AccessiblePath> FocusedElement() const { return std::nullopt; }
  // Does what the default action says; false when the element has none.
  // Runs as user input does: the window system calls it from its message
  // loop, never from inside a screen reader's question.
  virtual bool DoDefaultAction(const AccessiblePath& /*path*/) { return false; }
  // Makes the element the control's current one, as the user would; false
  // when it cannot be chosen.
  virtual bool Select(const AccessiblePath& /*path*/) { return false; }

  // Whether the path names an element now.
  bool Contains(const AccessiblePath& path) const;
};

// The number a system event gives an element of a control (its "child
// id"): 0 for the control, i + 1 for its child i, and a negative number
// for an element deeper down (child j of child i, both below 65536), which
// AccessiblePathOfChildId turns back. 0 would be wrong for any other path:
// such an element gets no number (nullopt). A number AccessibleChildId never
// gives (LONG_MIN among them) names no element (nullopt).
std::optional<long> AccessibleChildId(const AccessiblePath& path);
std::optional<AccessiblePath> AccessiblePathOfChildId(long childId);

// A label's text as a screen reader says it: the markup's plain text, each
// line break a blank, blanks run together and trimmed.
std::string AccessibleLabelText(const std::string& html);

}  // namespace vc::ui

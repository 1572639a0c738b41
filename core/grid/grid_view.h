#pragma once
// The window that shows a grid, as the grid sees it: told what to repaint
// and when its in-place editor changed, asked to measure text, and the way
// the grid posts a message to itself (handled later by
// TDataGrid::HandleGridMessage). A grid without a view measures every
// character 6 pixels wide and a line 13 pixels high.
#include <string>

#include "core/grid/grid_types.h"

namespace vc {

class TGridView {
 public:
  virtual ~TGridView() = default;
  // rect in client coordinates.
  virtual void InvalidateRect(const TRect& rect) = 0;
  virtual void InvalidateAll() = 0;
  // The active editor was shown, hidden, moved, refilled or focused.
  virtual void EditorChanged() = 0;
  virtual void PostToGrid(unsigned message) = 0;
  // The grid (not its editor) takes the keyboard focus.
  virtual void FocusGrid() = 0;
  virtual TPoint ClientToScreen(TPoint point) = 0;
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  virtual int TextHeight(const TFont& font) = 0;
};

}  // namespace vc

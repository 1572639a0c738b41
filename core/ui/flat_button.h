#pragma once
// A flat button with a picture on the left, its own colours for the states
// it draws, and an optional shortcut key that clicks it.
#include <string>

#include "core/ui/control.h"

namespace vc::ui {

class FlatButton : public Control {
 public:
  FlatButton(Component* owner, std::string name, std::string className = "TFlatButton");

  TColor ColorDown = 0x00C4C4C4;
  TColor ColorFocused = 0x00D5D5D5;
  TColor ColorBorder = 0x00808080;
  TColor ColorHighLight = clWhite;
  TColor ColorShadow = clBlack;
  int Round = 0;
  int Margin = -1;
  int Spacing = 4;
  // Name of the picture resource drawn left of the caption ("" for none).
  std::string Glyph;

  bool CanFocus() const override { return true; }
  // Enter on a focused button clicks it.
  bool KeyDown(int key, ShiftState shift) override;
};

}  // namespace vc::ui

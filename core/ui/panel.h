#pragma once
// A panel: a container with optional bevels, each one pixel wide; its
// aligned children go inside them.
#include "core/ui/control.h"

namespace vc::ui {

enum BevelCut { bvNone = 0, bvLowered = 1, bvRaised = 2, bvSpace = 3 };

class Panel : public Control {
 public:
  Panel(Component* owner, std::string name, std::string className = "TPanel");
  int BevelInner() const { return bevelInner_; }
  int BevelOuter() const { return bevelOuter_; }
  void SetBevelInner(int cut);
  void SetBevelOuter(int cut);
  // The client area inside the bevels.
  Rect ClientArea() const override;

 private:
  int bevelInner_ = bvNone;
  int bevelOuter_ = bvRaised;
};

// The flat panel of the flat control pack (TFlatPanel): a panel whose
// bevels are drawn in its own two colours.
class FlatPanel : public Panel {
 public:
  FlatPanel(Component* owner, std::string name);
  TColor ColorHighLight() const { return colorHighLight_; }
  TColor ColorShadow() const { return colorShadow_; }
  void SetColorHighLight(TColor color);
  void SetColorShadow(TColor color);

 private:
  TColor colorHighLight_ = clBtnHighlight;
  TColor colorShadow_ = clBtnShadow;
};

}  // namespace vc::ui

#pragma once
// A panel: a container with optional bevels.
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

 private:
  int bevelInner_ = bvNone;
  int bevelOuter_ = bvRaised;
};

}  // namespace vc::ui

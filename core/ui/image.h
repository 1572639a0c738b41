#pragma once
// A picture drawn from a named bitmap resource of the module.
#include <string>

#include "core/ui/control.h"

namespace vc::ui {

class Image : public Control {
 public:
  Image(Component* owner, std::string name) : Control(owner, "TImage", std::move(name)) {}
  std::string Picture;
};

}  // namespace vc::ui

#pragma once
// Pins the decimal separator the module code sees for the time of one
// command; 0 leaves the user's own.
#include "core/platform/platform.h"

namespace calchost {

class SeparatorScope {
 public:
  explicit SeparatorScope(char separator) : platform_(vc::DefaultPlatform()) {
    if (!separator) return;
    platform_.SetDecimalSeparator(separator);
    vc::SetPlatform(&platform_);
    active_ = true;
  }
  ~SeparatorScope() {
    if (active_) vc::SetPlatform(nullptr);
  }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  vc::OverridingPlatform platform_;
  bool active_ = false;
};

}  // namespace calchost

#include "core/ui/markup/text_measurer.h"

#include "core/ui/window_system.h"

namespace vc {

int WindowSystemMeasurer::TextWidth(const TFont& font, const std::string& text) {
  return system_.TextWidth(font, text);
}

int WindowSystemMeasurer::TextHeight(const TFont& font) { return system_.TextHeight(font); }

}  // namespace vc

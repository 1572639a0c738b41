#pragma once
// Text measuring for layouts done in portable code: the window system in
// use measures with the real fonts, tests with fixed widths.
#include <string>

#include "core/graphics/font.h"

namespace vc::ui {
class WindowSystem;
}

namespace vc {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width in pixels of the text drawn in the font on one line.
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  // Height in pixels of one line in the font.
  virtual int TextHeight(const TFont& font) = 0;
};

// Measures through a window system (WindowSystem::TextWidth/TextHeight).
class WindowSystemMeasurer : public TextMeasurer {
 public:
  explicit WindowSystemMeasurer(ui::WindowSystem& system) : system_(system) {}
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;

 private:
  ui::WindowSystem& system_;  // not owned
};

}  // namespace vc

#include "core/ui/qr_picture_box.h"

#include <algorithm>

namespace vc::ui {

int FitQrModulePixels(int width, int height, int symbolModules) {
  const int side = symbolModules + 2 * kQrQuietZoneModules;
  if (side <= 0 || width <= 0 || height <= 0) return 0;
  return std::min(width, height) / side;
}

QrPictureBox::QrPictureBox(Component* owner, std::string name)
    : Control(owner, "TQrPictureBox", std::move(name)) {
  SetTabStop(true);
  SetColor(clWhite);
}

void QrPictureBox::SetCode(std::optional<qr::QrCode> code) {
  code_ = std::move(code);
  Changed();
}

int QrPictureBox::ModulePixels() const {
  return code_ ? FitQrModulePixels(Width(), Height(), code_->Size()) : 0;
}

int QrPictureBox::SymbolLeft() const {
  if (!code_) return 0;
  const int pixels = ModulePixels();
  return (Width() - code_->Size() * pixels) / 2;
}

int QrPictureBox::SymbolTop() const {
  if (!code_) return 0;
  const int pixels = ModulePixels();
  return (Height() - code_->Size() * pixels) / 2;
}

bool QrPictureBox::KeyDown(int key, ShiftState shift) {
  if ((key == VK_RETURN_ || key == VK_SPACE_) && !shift.Any()) {
    Click();
    return true;
  }
  return false;
}

}  // namespace vc::ui

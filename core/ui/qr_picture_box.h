#pragma once
// A QR code drawn by the framework: the symbol with its quiet zone, centred,
// each module a square of whole pixels. A focusable control: a click, Enter
// or the space bar click it (the window that holds it shows the code larger),
// and a screen reader hears its name.
#include <functional>
#include <optional>
#include <string>

#include "core/qr/qr_code.h"
#include "core/ui/control.h"

namespace vc::ui {

// A phone's camera reads a screen's code reliably from three pixels a
// module on.
constexpr int kMinQrModulePixels = 3;
constexpr int kQrQuietZoneModules = 4;

// The most whole pixels a module of a symbol of `symbolModules` a side (its
// quiet zone added here) that fit into width x height; 0 when not even one.
int FitQrModulePixels(int width, int height, int symbolModules);

class QrPictureBox : public Control {
 public:
  QrPictureBox(Component* owner, std::string name);

  void SetCode(std::optional<qr::QrCode> code);
  const std::optional<qr::QrCode>& Code() const { return code_; }
  // What a screen reader calls the picture.
  std::string AccessibleName = "QR-Code der Adresse";

  // Pixels a module at the control's size (FitQrModulePixels); 0 without a
  // code.
  int ModulePixels() const;
  // True when the control cannot show the code at kMinQrModulePixels.
  bool TooSmall() const { return code_ && ModulePixels() < kMinQrModulePixels; }
  // Where the symbol's first module (its top left, inside the quiet zone)
  // is drawn, in client coordinates, at ModulePixels().
  int SymbolLeft() const;
  int SymbolTop() const;

  // The mouse moved the picture out with its button down (the window system
  // tells a drag from a click).
  std::function<void(QrPictureBox&)> OnDragOut;

  bool CanFocus() const override { return true; }
  bool KeyDown(int key, ShiftState shift) override;

 private:
  std::optional<qr::QrCode> code_;
};

}  // namespace vc::ui

#pragma once
// TFQrView (form name "FQrView"): the QR code of an address in a window of
// its own, large enough for a phone's camera when the tab is too small for
// it. Escape, Enter or a click closes it.
#include "core/qr/qr_code.h"
#include "core/ui/form.h"
#include "core/ui/qr_picture_box.h"

namespace vc {

// Pixels a module in the window: 6, or fewer down to kMinQrModulePixels
// where the screen's work area (its height, less a frame) is smaller.
int QrViewModulePixels(int symbolModules, int workAreaHeight);

class TFQrView : public ui::Form {
 public:
  TFQrView(Component* owner, const qr::QrCode& code);

  void FormCreate() override;
  void FormShow() override;
  void FormKeyDown(int& key, ui::ShiftState shift) override;

  // Components (owned by the form).
  ui::QrPictureBox* QrCodeLarge;
};

// Shows the code modally until the user closes the window.
void ShowQrView(const qr::QrCode& code);

}  // namespace vc

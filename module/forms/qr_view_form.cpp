/*
 * Shows a QR code in its own modal dialog, sized to the screen. The pixels per module come from
 * the symbol size and the work-area height of the first monitor. The window is exactly the code
 * plus its quiet zone, and a click, Escape or Enter closes it.
 */
#include "module/forms/qr_view_form.h"

#include <algorithm>

#include "core/services/form_preparation.h"
#include "core/ui/window_system.h"

namespace vc {

namespace {

constexpr int kPreferredModulePixels = 6;
// What a caption and the borders take from the work area.
constexpr int kFrameAllowance = 60;

}  // namespace

// The side includes both quiet zones. The result is min(6, fits), raised to at least
// kMinQrModulePixels. Example: a side of 100 modules on a 738-pixel work area gives (738-60)/100 =
// 6.
int QrViewModulePixels(int symbolModules, int workAreaHeight) {
  const int side = symbolModules + 2 * ui::kQrQuietZoneModules;
  const int fits = (workAreaHeight - kFrameAllowance) / side;
  return std::max(ui::kMinQrModulePixels, std::min(kPreferredModulePixels, fits));
}

TFQrView::TFQrView(Component* owner, const qr::QrCode& code)
    : Form(owner, "TFQrView", "FQrView") {
  AddAncestor("TFQrView");
  SetCaption("QR-Code der Adresse");
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetPosition(ui::Position::ScreenCenter);
  SetKeyPreview(true);
  // Used when no window system is active or no monitor is reported.
  int workHeight = 738;
  if (ui::WindowSystem* ws = ui::ActiveWindowSystem()) {
    const std::vector<ui::MonitorInfo> monitors = ws->Monitors();
    if (!monitors.empty()) workHeight = monitors.front().workArea.height;
  }
  const int pixels = QrViewModulePixels(code.Size(), workHeight);
  const int side = (code.Size() + 2 * ui::kQrQuietZoneModules) * pixels;
  SetBounds(0, 0, side, side);

  QrCodeLarge = new ui::QrPictureBox(this, "QrCodeLarge");
  QrCodeLarge->SetParent(this);
  QrCodeLarge->SetBounds(0, 0, side, side);
  QrCodeLarge->SetCode(code);
  QrCodeLarge->OnClick = [this](ui::Control&) { SetModalResult(ui::mrOk); };
  SetActiveControl(QrCodeLarge);
}

void TFQrView::FormCreate() { PrepareForm(*this, true); }

void TFQrView::FormShow() {
  Form::FormShow();
  // Opened by a click in another window: in front of it for the camera.
  ui::CurrentWindowSystem().BringToFront(*this);
}

void TFQrView::FormKeyDown(int& key, ui::ShiftState shift) {
  // Any modifier, or any key other than Escape or Enter, passes on unchanged.
  if (shift.Any() || (key != ui::VK_ESCAPE_ && key != ui::VK_RETURN_)) return;
  key = 0;
  SetModalResult(ui::mrOk);
}

void ShowQrView(const qr::QrCode& code) {
  ui::Owned<TFQrView> view = ui::Form::Create<TFQrView>(nullptr, code);
  view->ShowModal();
}

}  // namespace vc

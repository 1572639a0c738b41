// Pictures: the named bitmap resource of the module, on the colour of the
// control the picture sits on.
#include "core/ui/image.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

class ImageWindow : public ControlWindow {
 public:
  ImageWindow(Win32WindowSystem& system, ui::Image& image)
      : ControlWindow(system, image), image_(&image) {}

  bool DrawnOnParent() const override { return true; }

  void PaintContent(HDC dc, const RECT& rect) override {
    const ui::Control* under = image_->Parent() ? image_->Parent() : image_;
    FillSolid(dc, rect, ToColorRef(under->GetColor()));
    DrawBitmapResource(dc, System().ResourceModule(), image_->Picture.c_str(), rect.left, rect.top);
  }

 protected:
  const char* WindowClass() const override { return kImageClass; }
  bool ShowsCaption() const override { return false; }

 private:
  ui::Image* image_;  // not owned
};

}  // namespace

std::unique_ptr<ControlWindow> MakeImageWindow(Win32WindowSystem& system, ui::Image& image) {
  return std::make_unique<ImageWindow>(system, image);
}

}  // namespace vc::win

#pragma once
// A QR code as a screen reader sees it: a graphic named as the picture says
// ("QR-Code der Adresse"), whose default action shows it larger.
#include "core/ui/accessibility/accessible_tree.h"
#include "core/ui/qr_picture_box.h"

namespace vc::ui {

class QrPictureAccessible : public AccessibleTree {
 public:
  explicit QrPictureAccessible(QrPictureBox& picture) : picture_(&picture) {}

  int ChildCount(const AccessiblePath& /*path*/) const override { return 0; }
  AccessibleElement Element(const AccessiblePath& path) const override;
  bool DoDefaultAction(const AccessiblePath& path) override;

 private:
  QrPictureBox* picture_;  // not owned
};

}  // namespace vc::ui

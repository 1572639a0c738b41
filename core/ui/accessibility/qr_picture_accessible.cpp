#include "core/ui/accessibility/qr_picture_accessible.h"

namespace vc::ui {

AccessibleElement QrPictureAccessible::Element(const AccessiblePath& /*path*/) const {
  AccessibleElement element;
  element.role = AccessibleRole::Graphic;
  element.name = picture_->AccessibleName;
  element.description = "Eingabe zeigt den Code größer; Strg+C kopiert die Vcard.";
  element.defaultAction = "Vergrößern";
  element.states = kAccFocusable | kAccReadOnly;
  return element;
}

bool QrPictureAccessible::DoDefaultAction(const AccessiblePath& path) {
  if (!path.empty() || !picture_->Code()) return false;
  picture_->Click();
  return true;
}

}  // namespace vc::ui

/*
 * Checks QrPictureBox: FitQrModulePixels chooses whole pixels a module so the symbol plus its
 * quiet zone fits the smaller side, the box centres the symbol, and Enter, Space and the
 * accessible default action all reach OnClick.
 */
#include "core/ui/qr_picture_box.h"

#include <gtest/gtest.h>

#include "core/ui/accessibility/qr_picture_accessible.h"

namespace vc::ui {
namespace {

TEST(qr_picture_box, fits_whole_pixels_a_module_and_centres_the_symbol) {
  // 21 modules and a quiet zone of 4 on each side: 29 a side.
  EXPECT_EQ(FitQrModulePixels(90, 90, 21), 3);
  // 87 / 29 is exactly 3, while 86 / 29 leaves 2; the 200-pixel height does not limit.
  EXPECT_EQ(FitQrModulePixels(87, 200, 21), 3);
  EXPECT_EQ(FitQrModulePixels(86, 200, 21), 2);
  // A side below 29 pixels leaves no whole pixel a module.
  EXPECT_EQ(FitQrModulePixels(20, 20, 21), 0);
  EXPECT_EQ(FitQrModulePixels(0, 90, 21), 0);

  QrPictureBox box(nullptr, "QrCode1");
  box.SetBounds(0, 0, 90, 80);
  EXPECT_EQ(box.ModulePixels(), 0);  // no code yet
  EXPECT_FALSE(box.TooSmall());
  box.SetCode(qr::QrCode::EncodeBytes("BEGIN:VCARD", qr::ErrorCorrection::Medium));
  ASSERT_EQ(box.Code()->Size(), 21);
  EXPECT_EQ(box.ModulePixels(), 2);  // 80 / 29
  EXPECT_TRUE(box.TooSmall());
  // The symbol without its quiet zone is 21 * 2 = 42 pixels, so it starts at 24 across and 19
  // down.
  EXPECT_EQ(box.SymbolLeft(), (90 - 42) / 2);
  EXPECT_EQ(box.SymbolTop(), (80 - 42) / 2);
}

TEST(qr_picture_box, enter_space_and_the_default_action_click_it_and_a_reader_hears_its_name) {
  QrPictureBox box(nullptr, "QrCode1");
  int clicks = 0;
  box.OnClick = [&clicks](Control&) { ++clicks; };
  QrPictureAccessible accessible(box);
  // Without a code the default action is refused.
  EXPECT_FALSE(accessible.DoDefaultAction({}));  // nothing to show larger
  box.SetCode(qr::QrCode::EncodeBytes("x", qr::ErrorCorrection::Medium));
  EXPECT_TRUE(box.KeyDown(VK_RETURN_, {}));
  EXPECT_TRUE(box.KeyDown(VK_SPACE_, {}));
  // Return with the second ShiftState flag set is not taken, so the three clicks come from Return,
  // Space and the default action.
  EXPECT_FALSE(box.KeyDown(VK_RETURN_, ShiftState{false, true, false}));
  EXPECT_TRUE(accessible.DoDefaultAction({}));
  EXPECT_EQ(clicks, 3);
  const AccessibleElement element = accessible.Element({});
  EXPECT_EQ(element.role, AccessibleRole::Graphic);
  EXPECT_EQ(element.name, "QR-Code der Adresse");
  EXPECT_EQ(element.defaultAction, "Vergrößern");
  EXPECT_TRUE(box.CanFocus());
  EXPECT_TRUE(box.TabStop());
}

}  // namespace
}  // namespace vc::ui

// The colour scheme on the real vCard window: the file beside the host
// program is read when the window is created (its base prepares it).
#include <gtest/gtest.h>

#include "core/ui/headless_window_system.h"
#include "module/forms/function1_form.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

// TColor stores blue, green and red from high byte to low, so 0x0000FF is red.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kWhite = 0xFFFFFF;

class Function1ColourSchemeTest : public ::testing::Test {
 protected:
  // The scheme file is written before the window is created, because it is read only at creation.
  ui::Owned<TFFunction1> Window(const std::string& scheme) {
    host_.Write("host.exe.SKM", scheme);
    return ui::Form::Create<TFFunction1>(nullptr);
  }

  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
};

// With no scheme file, every value comes from the window's design.
TEST_F(Function1ColourSchemeTest, without_a_scheme_file_the_window_keeps_its_design_and_is_placed) {
  auto window = ui::Form::Create<TFFunction1>(nullptr);
  EXPECT_EQ(window->GetColor(), clBtnFace);
  EXPECT_EQ(window->fca->GetColor(), clBtnFace);
  EXPECT_EQ(window->Panel1->BevelOuter(), ui::bvNone);
  EXPECT_EQ(window->HelpContext(), 1);
  // Prepared with Fit: centred in the work area once, then left where it is.
  EXPECT_EQ(window->Bounds(), (ui::Rect{408, 286, 207, 166}));
  EXPECT_EQ(window->GetPosition(), ui::Position::Designed);
}

TEST_F(Function1ColourSchemeTest, class_key_colours_every_button_and_the_instance_key_one) {
  // Lower-case keys still match. The class key colours the abort button yellow, and the instance
  // key overrides it for fca with red.
  auto window = Window("tflatbutton_color=clyellow\r\nFFunction1.fca|Color=$0000FF\r\n");
  EXPECT_EQ(window->fca->GetColor(), kRed);
  EXPECT_EQ(window->fca_abort->GetColor(), kYellow);
}

TEST_F(Function1ColourSchemeTest, the_telephone_list_hides_and_bevels_follow_the_panel_key) {
  // Visible=0 hides only the telephone list. A bevel value of 2 gives bvRaised, while -1 leaves
  // the designed bvNone.
  auto window = Window("FFunction1.dctel|Visible=0\r\nTPanel_BevelOuter=2\r\n");
  EXPECT_FALSE(window->dctel->Visible());
  EXPECT_TRUE(window->dcfax->Visible());
  EXPECT_EQ(window->Panel1->BevelOuter(), ui::bvRaised);

  auto unchanged = Window("TPanel_BevelOuter=-1\r\n");
  EXPECT_EQ(unchanged->Panel1->BevelOuter(), ui::bvNone);
}

TEST_F(Function1ColourSchemeTest, the_window_takes_its_own_key_before_the_form_key) {
  // When both keys are present, the window's own key wins over the general form key.
  EXPECT_EQ(Window("FFunction1|Color=clWhite\r\nForm_Color=clYellow\r\n")->GetColor(), kWhite);
  EXPECT_EQ(Window("Form_Color=clYellow\r\n")->GetColor(), kYellow);
}

// DEBUGOUTPUT writes a file that begins with the window name followed by a dot. The components
// follow, one per line.
TEST_F(Function1ColourSchemeTest, debug_output_names_the_components_in_creation_order) {
  Window("DEBUGOUTPUT\r\nTFlatButton_Color=clRed\r\n");
  EXPECT_EQ(host_.Read("DEBUGSKIN/FFunction1-DEBUG.DAT"),
            "FFunction1.\r\nPanel1\r\nfca_abort\r\nfca\r\nPageControl1\r\nTabSheet1\r\nImage1\r\n"
            "HTMLabel1\r\nTabSheet2\r\nHTMLabel2\r\ndctel\r\nHTMLabel6\r\ndccell\r\nHTMLabel4\r\n"
            "dcfax\r\nHTMLabel5\r\ndcemail\r\nOpenDialog1\r\nWave1\r\n"
            "FSmartDataGridView\r\nDataGridOrder\r\n");  // the hidden view, owned
}

}  // namespace
}  // namespace vc

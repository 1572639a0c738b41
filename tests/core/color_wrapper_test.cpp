/*
 * Tests how a scheme file beside the host program restyles forms. Form::Create runs FormCreate,
 * which calls PrepareForm; the file is read again for each form and its rows applied. Rows are
 * keyed by class ("TClass_Property"), by form ("Form|Property", "Form_Color") or by instance
 * ("Form.name|Property"). ApplyColourScheme and TColorWrapper are also called directly. Every test
 * gets its own temporary host folder and headless window system through the fixture.
 */
#include "core/theme/color_wrapper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/platform.h"
#include "tests/support/temp_host.h"
#include "core/services/form_preparation.h"
#include "core/theme/scheme_walk.h"
#include "core/ui/combo_box.h"
#include "core/ui/flat_button.h"
#include "core/ui/form.h"
#include "core/ui/headless_window_system.h"
#include "core/ui/html_label.h"
#include "core/ui/panel.h"

namespace vc {
namespace {

namespace fs = std::filesystem;

// A stand-in for the vCard window with the names and classes the scheme
// cases speak of.
class VCardLikeForm : public ui::Form {
 public:
  // The default name "FFunction1" is the prefix that the instance rows in the scheme texts below
  // use for this form.
  explicit VCardLikeForm(Component* owner, std::string name = "FFunction1")
      : Form(owner, "TFFunction1", std::move(name)) {
    SetBorderStyle(ui::BorderStyle::Dialog);
    Panel1 = new ui::Panel(this, "Panel1");
    fca_abort = new ui::FlatButton(this, "fca_abort");
    fca = new ui::FlatButton(this, "fca");
    HTMLabel1 = new ui::HtmlLabel(this, "HTMLabel1");
    dctel = new ui::ComboBox(this, "dctel");
    dccell = new ui::ComboBox(this, "dccell");
  }
  // Running PrepareForm here means the scheme is already applied when Form::Create returns, which
  // is when the tests first look at colours.
  void FormCreate() override { PrepareForm(*this, true); }

  ui::Panel* Panel1;
  ui::FlatButton* fca_abort;
  ui::FlatButton* fca;
  ui::HtmlLabel* HTMLabel1;
  ui::ComboBox* dctel;
  ui::ComboBox* dccell;
};

// TColor keeps red in the low byte, so the scheme value "$0000FF" and clRed both come out as kRed.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kWhite = 0xFFFFFF;

// A temp folder as the host program's folder, with the scheme file beside
// Host.exe.
class color_wrapper : public ::testing::Test {
 protected:
  // The host program's folder, without its trailing separator.
  std::string Folder() const {
    const std::string& f = host_.Folder();
    // host_.Folder() ends with a separator; it is cut off here so callers can add "\\Host.exe.SKM"
    // or "\\DEBUGSKIN" themselves.
    return f.substr(0, f.size() - 1);
  }
  void PutScheme(const std::string& text) {
    ASSERT_TRUE(DefaultPlatform().WriteFile(Folder() + "\\Host.exe.SKM", text));
  }
  ui::Owned<VCardLikeForm> NewForm() { return ui::Form::Create<VCardLikeForm>(nullptr); }

  test::TempHost host_{"Host.exe"};
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
};

// With no file, the form, the button and the combo box keep their design colours, and the panel
// keeps its raised bevel. The file looked for is the host's path plus ".SKM".
TEST_F(color_wrapper, without_a_scheme_file_the_design_colours_stay) {
  auto form = NewForm();
  EXPECT_EQ(form->GetColor(), clBtnFace);
  EXPECT_EQ(form->fca->GetColor(), clBtnFace);
  EXPECT_EQ(form->dctel->GetColor(), clWindow);
  EXPECT_EQ(form->Panel1->BevelOuter(), ui::bvRaised);
  EXPECT_EQ(ColourSchemeFileName(), host_.Path("Host.exe.SKM"));
}

// The fca row "FFunction1.fca|Color" overrides the lowercase class row for fca only, while
// fca_abort still takes yellow from the class row. Keys and colour words match in any case. A
// property with no row keeps its default, as fca's Margin of -1 shows.
TEST_F(color_wrapper, instance_keys_win_over_class_keys_and_case_does_not_matter) {
  PutScheme(
      "tflatbutton_color=clyellow\r\n"
      "FFunction1.fca|Color=$0000FF\r\n"
      "TFlatButton_ColorDown=clRed\r\n"
      "TFlatButton_ROUND=3\r\n"
      "FFunction1.fca_abort|Margin=7\r\n"
      "THTMLabel_Color=clRed\r\n");
  auto form = NewForm();
  EXPECT_EQ(form->fca->GetColor(), kRed);
  EXPECT_EQ(form->fca_abort->GetColor(), kYellow);
  EXPECT_EQ(form->fca->ColorDown, kRed);
  EXPECT_EQ(form->fca->Round, 3);
  EXPECT_EQ(form->fca_abort->Margin, 7);
  EXPECT_EQ(form->fca->Margin, -1);
  EXPECT_EQ(form->HTMLabel1->GetColor(), kRed);

  // A class derived from a listed one under its own name matches no row.
  auto* derived = new ui::FlatButton(form.get(), "fcaExtra", "TMyFlatButton");
  // Applied directly to a prefix and a scheme parsed from text, the class row matches by exact
  // class name, so a FlatButton created under another class name keeps clBtnFace.
  ApplyColourScheme("FFunction1.", *form, ColourScheme("TFlatButton_Color=clYellow\r\n"), true);
  EXPECT_EQ(form->fca->GetColor(), kYellow);
  EXPECT_EQ(derived->GetColor(), clBtnFace);
}

// A value of 0 sets bvNone and hides dctel. Neither -1 nor a word such as "zwei" changes anything,
// so the second form keeps the raised bevel and a visible dctel.
TEST_F(color_wrapper, integer_entries_set_bevels_and_visibility) {
  PutScheme("TPanel_BevelOuter=0\r\nFFunction1.dctel|Visible=0\r\nTDCComboBox_Visible=0\r\n");
  auto form = NewForm();
  EXPECT_EQ(form->Panel1->BevelOuter(), ui::bvNone);
  EXPECT_FALSE(form->dctel->Visible());
  EXPECT_TRUE(form->dccell->Visible());  // Visible has no class key

  PutScheme("TPanel_BevelOuter=-1\r\nFFunction1.dctel|Visible=zwei\r\n");
  auto other = NewForm();
  EXPECT_EQ(other->Panel1->BevelOuter(), ui::bvRaised);
  EXPECT_TRUE(other->dctel->Visible());
}

// The form's own row beats Form_Color. Form_Color still colours a form that has no row of its own
// (FOther). An instance row whose word names no colour leaves the class row in force.
TEST_F(color_wrapper, form_key_and_form_colour_and_unknown_words) {
  PutScheme(
      "FFunction1|Color=clWhite\r\n"
      "Form_Color=clYellow\r\n"
      "FFunction1.fca|Color=Sonnengelb\r\n"
      "TFlatButton_Color=clRed\r\n");
  auto form = NewForm();
  EXPECT_EQ(form->GetColor(), kWhite);
  EXPECT_EQ(form->fca->GetColor(), kRed);  // the word names no colour
  auto other = ui::Form::Create<VCardLikeForm>(nullptr, "FOther");
  EXPECT_EQ(other->GetColor(), kYellow);
}

// Prepared alone, the owned preview uses rows prefixed "FPreview.". Preparing the host applies
// "FFunction1." rows to the preview's components as well, so Inner turns yellow. Kept has no host
// row and stays red, and the preview's own colour stays white.
TEST_F(color_wrapper, an_owned_form_is_coloured_under_its_own_name_then_under_the_owner) {
  PutScheme(
      "FPreview.Inner|Color=clRed\r\n"
      "FPreview.Kept|Color=clRed\r\n"
      "FFunction1.Inner|Color=clYellow\r\n"
      "FPreview|Color=clWhite\r\n");
  ui::Form host(nullptr, "TFFunction1", "FFunction1");
  auto* preview = new ui::Form(&host, "TFSmartDataGridView", "FPreview");
  auto* inner = new ui::Panel(preview, "Inner");
  auto* kept = new ui::Panel(preview, "Kept");
  PrepareForm(*preview, false);
  EXPECT_EQ(inner->GetColor(), kRed);
  EXPECT_EQ(preview->GetColor(), kWhite);
  PrepareForm(host, false);
  EXPECT_EQ(inner->GetColor(), kYellow);  // the later value stays
  EXPECT_EQ(kept->GetColor(), kRed);
  EXPECT_EQ(preview->GetColor(), kWhite);
}

// The uppercase DEBUGOUTPUT line writes the walk to DEBUGSKIN\FFunction1-DEBUG.DAT: the prefix
// first, then each component, with OwnedByPanel listed right after Panel1, which owns it.
TEST_F(color_wrapper, debug_output_lists_the_walk_below_the_host_folder) {
  PutScheme("DEBUGOUTPUT\r\nTPanel_Color=clRed\r\n");
  auto form = NewForm();
  new ui::Panel(form->Panel1, "OwnedByPanel");
  TColorWrapper().SetProperties(*form);
  EXPECT_EQ(form->Panel1->GetColor(), kRed);
  std::string text;
  ASSERT_TRUE(DefaultPlatform().ReadFile(Folder() + "\\DEBUGSKIN\\FFunction1-DEBUG.DAT", text));
  EXPECT_EQ(text,
            "FFunction1.\r\nPanel1\r\nOwnedByPanel\r\nfca_abort\r\nfca\r\nHTMLabel1\r\n"
            "dctel\r\ndccell\r\n");

  // The folder is removed first so that its absence afterwards proves the lowercase "debugoutput"
  // line writes nothing; unlike the keys, this switch is matched case by case.
  fs::remove_all(fs::path(Folder()) / "DEBUGSKIN");
  PutScheme("debugoutput\r\nTPanel_Color=clRed\r\n");
  NewForm();
  EXPECT_FALSE(fs::exists(fs::path(Folder()) / "DEBUGSKIN"));
}

// Each new form sees the file as it is now; an empty file brings back the design colour.
TEST_F(color_wrapper, the_file_is_read_anew_for_every_form) {
  PutScheme("TFlatButton_Color=clRed\r\n");
  EXPECT_EQ(NewForm()->fca->GetColor(), kRed);
  PutScheme("TFlatButton_Color=clYellow\r\n");
  EXPECT_EQ(NewForm()->fca->GetColor(), kYellow);
  PutScheme("");
  EXPECT_EQ(NewForm()->fca->GetColor(), clBtnFace);
}

}  // namespace
}  // namespace vc

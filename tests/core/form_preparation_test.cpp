#include "core/services/form_preparation.h"

#include <gtest/gtest.h>

#include "core/theme/color_wrapper.h"
#include "core/ui/class_registry.h"
#include "core/ui/form.h"
#include "core/ui/headless_window_system.h"

namespace vc {
namespace {

// Records the forms the registered "TColorWrapper" was called with.
struct Recorder : ui::RegisteredObject {
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
};

// Puts a recording class under "TColorWrapper" (or none) for one test and
// restores the real one afterwards.
class form_preparation : public ::testing::Test {
 protected:
  void TearDown() override { RegisterColorWrapper(); }

  void RegisterRecorder() {
    Recorder::Calls().clear();
    ui::RegisteredClass recorder;
    recorder.name = "TColorWrapper";
    recorder.create = [] { return std::make_unique<Recorder>(); };
    recorder.methods["SetProperties"] = [](ui::RegisteredObject&, ui::Component& form) {
      Recorder::Calls().push_back(form.Name());
    };
    ui::RegisterNamedClass(std::move(recorder));
  }

  ui::Owned<ui::Form> NewForm(ui::BorderStyle border) {
    auto form = ui::Form::Create<ui::Form>(nullptr, "TForm", "FTest");
    form->SetBorderStyle(border);
    form->SetBounds(900, 700, 300, 200);
    return form;
  }

  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
};

TEST_F(form_preparation, sets_help_context_places_bordered_forms_and_calls_the_scheme) {
  RegisterRecorder();
  struct Case {
    ui::BorderStyle border;
    bool fit;
    ui::Rect expected;
  };
  const Case cases[] = {
      {ui::BorderStyle::Dialog, true, {724, 538, 300, 200}},
      {ui::BorderStyle::Dialog, false, {900, 700, 300, 200}},
      {ui::BorderStyle::None, true, {900, 700, 300, 200}},
  };
  for (const Case& c : cases) {
    auto form = NewForm(c.border);
    PrepareForm(*form, c.fit);
    EXPECT_EQ(form->HelpContext(), 1);
    EXPECT_EQ(form->Bounds(), c.expected) << c.fit;
  }
  EXPECT_EQ(Recorder::Calls(), (std::vector<std::string>{"FTest", "FTest", "FTest"}));
}

TEST_F(form_preparation, without_a_registered_scheme_nothing_is_coloured) {
  ASSERT_NE(ui::FindRegisteredClass("TColorWrapper"), nullptr);  // registered at start
  ui::UnregisterNamedClass("TColorWrapper");
  auto form = NewForm(ui::BorderStyle::Dialog);
  PrepareForm(*form, true);
  EXPECT_EQ(form->GetColor(), clBtnFace);
  EXPECT_EQ(form->HelpContext(), 1);
  EXPECT_EQ(form->Left(), 724);

  // A class under the name without the method is left alone as well.
  ui::RegisteredClass bare;
  bare.name = "TColorWrapper";
  bare.create = [] { return std::make_unique<Recorder>(); };
  ui::RegisterNamedClass(std::move(bare));
  PrepareForm(*form, true);
}

TEST_F(form_preparation, force_foreground_brings_the_form_to_the_front) {
  auto form = NewForm(ui::BorderStyle::Dialog);
  EXPECT_TRUE(ForceForegroundWindow(*form));
  EXPECT_EQ(windows_.LogLines("front: "), (std::vector<std::string>{"FTest"}));
}

}  // namespace
}  // namespace vc

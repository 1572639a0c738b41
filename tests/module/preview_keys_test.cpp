// The preview view from the keyboard, run by the headless window system:
// Enter follows the link at a pane's caret or selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/virtual_keys.h"
#include "core/ui/headless_window_system.h"
#include "module/forms/smart_data_grid_view.h"
#include "tests/support/fake_system_shell.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

class preview_keys : public ::testing::Test {
 protected:
  test::TempHost host_;
  ui::HeadlessWindowSystem windows_;
  ui::ScopedWindowSystem scope_{windows_};
  test::FakeSystemShell shell_;
  ui::Owned<TFSmartDataGridView> view_ = ui::Form::Create<TFSmartDataGridView>(nullptr);
};

TEST_F(preview_keys, enter_follows_the_link_at_the_caret_or_the_selection) {
  TFSmartDataGridView& v = *view_;
  const std::string text = "Preise: http://example.com/preise. Fragen";
  v.RTOP->SetText(text);
  struct Case {
    int start, length;
    bool followed;
  };
  // The link is [8, 33): the sentence's full stop is no part of it.
  const Case cases[] = {
      {8, 0, true},    // the caret before its first character
      {20, 0, true},   // inside
      {33, 0, true},   // just behind it
      {34, 0, false},  // behind the full stop
      {2, 0, false},   // in the plain text
      {10, 5, true},   // a selection inside the link
      {5, 5, false},   // a selection that begins before it
      {30, 6, false},  // a selection that reaches beyond it
  };
  int opened = 0;
  for (const Case& c : cases) {
    v.RTOP->SetSelection(c.start, c.length);
    EXPECT_EQ(v.RTOP->KeyDown(vk::Return, {}), c.followed) << c.start << "+" << c.length;
    if (c.followed) ++opened;
  }
  EXPECT_EQ(shell_.LogLines("shell: ").size(), std::size_t(opened));
  EXPECT_EQ(shell_.LogLines("shell: ").front(), "open \"http://example.com/preise\"");
  // Ctrl+Enter and Alt+Enter are not the link's.
  v.RTOP->SetSelection(20, 0);
  EXPECT_FALSE(v.RTOP->KeyDown(vk::Return, {false, true, false}));
  EXPECT_FALSE(v.RTOP->KeyDown(vk::Return, {false, false, true}));
  // A selection given backwards is the same selection.
  EXPECT_EQ(ui::RichEditWithLinks::LinkAtSelection(text, 30, 10), (ui::TextLink{8, 33}));
}

}  // namespace
}  // namespace vc

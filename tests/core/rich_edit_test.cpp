#include "core/ui/rich_edit.h"

#include <gtest/gtest.h>

#include "core/base/virtual_keys.h"

namespace vc::ui {
namespace {

TEST(RichEdit, finds_the_links_a_rich_edit_control_detects) {
  struct Case {
    std::string text;
    std::vector<TextLink> links;
  };
  // In the second case "FILE:c:\x.txt" starts at 28 and ends at 41, leaving out the closing full
  // stop; in the third, the link after the CR LF starts at 25 and the closing parenthesis is left
  // out.
  const Case cases[] = {
      {"", {}},
      {"keine Links hier", {}},
      {"http://a.de", {{0, 11}}},
      {"Siehe www.example.com, dann FILE:c:\\x.txt.", {{6, 21}, {28, 41}}},
      {"mailto:info@example.com\r\nftp://srv/pub)", {{0, 23}, {25, 38}}},
      {"http: allein, www. allein", {}},  // a prefix alone is no link
  };
  for (const Case& c : cases) EXPECT_EQ(DetectTextLinks(c.text), c.links) << c.text;
}

TEST(RichEdit, raises_a_click_only_without_selection_and_with_a_handler) {
  RichEditWithLinks pane(nullptr, "RTOP");
  pane.SetText("a www.b.de c");
  EXPECT_FALSE(pane.ClickAt(3));  // no handler: the ordinary handling
  std::vector<std::string> clicks;
  pane.OnHyperlinkClicked = [&](RichEditWithLinks&, int cpMin, int cpMax, const std::string& text) {
    clicks.push_back(std::to_string(cpMin) + "-" + std::to_string(cpMax) + " " + text);
  };
  EXPECT_TRUE(pane.ClickAt(3));
  // Character 0 lies outside the link, so the click is left to the ordinary handling.
  EXPECT_FALSE(pane.ClickAt(0));
  // A non-empty selection blocks the handler; the empty one set next lets it run.
  pane.SetSelection(11, 1);
  EXPECT_FALSE(pane.LinkReleased(2, 10));
  pane.SetSelection(5, 0);
  EXPECT_TRUE(pane.LinkReleased(2, 99));  // the range is kept inside the text
  EXPECT_EQ(clicks, (std::vector<std::string>{"2-10 www.b.de", "2-12 www.b.de c"}));
}

TEST(RichEdit, tab_moves_on_unless_ctrl_and_block_keys_are_reported) {
  RichEditWithLinks pane(nullptr, "RBOTTOM");
  // Tab is taken only with the second ShiftState flag set or with WantTabs on.
  EXPECT_FALSE(pane.TakesTab({}));
  EXPECT_TRUE(pane.TakesTab({false, true, false}));
  pane.WantTabs = true;
  EXPECT_TRUE(pane.TakesTab({}));
  EXPECT_FALSE(pane.KeyDown(vk::Tab, {}));  // the form or the control takes it
  std::vector<int> keys;
  pane.OnBlockKeyDown = [&](RichEditWithLinks&, int key) { keys.push_back(key); };
  // Only Prior, Next and End reach OnBlockKeyDown; Home and Down do not.
  for (int key : {vk::Prior, vk::Next, vk::End, vk::Home, vk::Down}) pane.KeyDown(key, {});
  EXPECT_EQ(keys, (std::vector<int>{vk::Prior, vk::Next, vk::End}));
  // A real control handles the keys first; its window reports them.
  pane.SetRealControl(true);
  EXPECT_FALSE(pane.KeyDown(vk::Next, {}));
  EXPECT_EQ(keys.size(), 3u);
}

TEST(RichEdit, changing_objects_or_drag_and_drop_asks_for_a_new_window) {
  RichEditWithLinks pane(nullptr, "RTOP");
  EXPECT_FALSE(pane.AllowObjects());
  EXPECT_TRUE(pane.OLEDragDrop());
  pane.SetAllowObjects(true);
  // Setting the same value again does not recreate the window, so only two of the three calls
  // count.
  pane.SetAllowObjects(true);
  pane.SetOLEDragDrop(false);
  EXPECT_EQ(pane.WindowRecreations(), 2);
}

}  // namespace
}  // namespace vc::ui

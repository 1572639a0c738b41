#include "core/ui/markup/markup_layout.h"

#include <gtest/gtest.h>

#include "core/ui/headless_window_system.h"

namespace vc {
namespace {

// The headless metrics: 6 pixels a character, 7 in bold, 13 a line.
class markup_layout : public ::testing::Test {
 protected:
  MarkupLayout Lay(const std::string& markup, int width) {
    return LayoutMarkup(ParseMarkup(markup), TFont{}, width, measurer_);
  }
  static std::vector<std::string> LineTexts(const MarkupLayout& layout) {
    std::vector<std::string> texts;
    for (const LayoutLine& line : layout.lines) {
      std::string text;
      for (const LayoutRun& run : line.runs) text += run.text;
      texts.push_back(text);
    }
    return texts;
  }

  ui::HeadlessWindowSystem windows_;
  WindowSystemMeasurer measurer_{windows_};
};

TEST_F(markup_layout, error_heading_is_a_bold_line_above_the_wrapped_text) {
  const MarkupLayout layout =
      Lay("<B>Möglicher Fehler:</B><BR>Die Datei konnte nicht gelesen werden", 119);
  ASSERT_EQ(LineTexts(layout), (std::vector<std::string>{"Möglicher Fehler:", "Die Datei konnte",
                                                         "nicht gelesen", "werden"}));
  const LayoutRun& heading = layout.lines[0].runs.at(0);
  EXPECT_TRUE(heading.bold);
  EXPECT_EQ(heading.width, 17 * 7);
  EXPECT_FALSE(layout.lines[1].runs.at(0).bold);
  EXPECT_EQ(layout.lines[1].top, 13);
  EXPECT_EQ(layout.lines[3].top, 39);
  EXPECT_EQ(layout.height, 4 * 13);
  EXPECT_EQ(layout.width, 17 * 7);
}

TEST_F(markup_layout, wraps_only_at_blanks_and_drops_the_blanks_of_the_break) {
  struct Case {
    const char* markup;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 42, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 41, {"aaa", "bbb", "ccc"}},
      {"aaa    bbb", 30, {"aaa", "bbb"}},
      {"<B>fett</B>normal x", 70, {"fettnormal", "x"}},   // no break inside a word
      {"abcdefghij", 24, {"abcd", "efgh", "ij"}},         // wider than any line
      {"eins<br>  zwei", 200, {"eins", "  zwei"}},        // blanks after <BR> stay
      {"a<BR>", 200, {"a", ""}},
      {"<BR><BR>", 200, {"", "", ""}},
      {"   ", 200, {}},
      {"lang lang lang", kNoWrap, {"lang lang lang"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LineTexts(Lay(c.markup, c.width)), c.lines) << c.markup;
}

TEST_F(markup_layout, runs_are_placed_side_by_side_and_links_are_hit) {
  MarkupLayout layout = Lay("Hier <A HREF=\"http://x.de\">klicken</A> <b>jetzt</b>", 400);
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Hier ");
  EXPECT_EQ(runs[1].text, "klicken");
  EXPECT_TRUE(runs[1].IsLink());
  EXPECT_EQ(runs[1].left, 30);
  EXPECT_EQ(runs[2].left, 72);
  EXPECT_EQ(runs[3].left, 78);
  EXPECT_TRUE(runs[3].bold);
  EXPECT_EQ(layout.width, 78 + 35);

  EXPECT_EQ(layout.LinkAt(30, 0), 0);
  EXPECT_EQ(layout.LinkAt(71, 12), 0);
  EXPECT_EQ(layout.LinkAt(29, 5), -1);
  EXPECT_EQ(layout.LinkAt(72, 5), -1);
  EXPECT_EQ(layout.LinkAt(40, 13), -1);
  layout.Offset(3, 4);
  EXPECT_EQ(layout.LinkAt(33, 4), 0);
  EXPECT_EQ(layout.links.at(0), "http://x.de");
}

}  // namespace
}  // namespace vc

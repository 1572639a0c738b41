// The stand-in markup reading of labels and plain message boxes.
#include "shell/win32/simple_markup.h"

#include <gtest/gtest.h>

namespace vc::win {
namespace {

TEST(simple_markup, bold_line_breaks_and_entities_become_runs) {
  // The bold text, the break and the rest each become a run, three in all; entities are decoded
  // only inside the text of the last run.
  const auto runs = SplitMarkup("<B>Möglicher Fehler:</B><br>A &lt;&amp;&gt; &euro;");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Möglicher Fehler:");
  EXPECT_TRUE(runs[0].bold);
  EXPECT_TRUE(runs[1].lineBreak);
  EXPECT_EQ(runs[2].text, "A <&> €");
  EXPECT_FALSE(runs[2].bold);
}

TEST(simple_markup, plain_text_drops_tags_and_breaks_lines) {
  struct Case {
    const char* html;
    const char* plain;
  };
  const Case cases[] = {
      {"Legen Sie zunächst die Zielfelder fest.", "Legen Sie zunächst die Zielfelder fest."},
      {"eins<BR>zwei<br/>drei", "eins\r\nzwei\r\ndrei"},
      {"<FONT color=\"clred\">rot</FONT> <A href=\"x\">Link</A>", "rot Link"},
      {"&nbsp;&quot;&unknown; &amp", " \"&unknown; &amp"},
      {"offen <B", "offen "},  // an unclosed tag drops the rest
      {"", ""},
  };
  // Each failure prints its input. The cases cover known and unknown entities, an entity without
  // its semicolon, an unclosed tag and empty input.
  for (const Case& c : cases) EXPECT_EQ(MarkupToPlainText(c.html), c.plain) << c.html;
}

}  // namespace
}  // namespace vc::win

#include "core/ui/markup/markup_parser.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// The document written back in a compact form: text pieces as they are,
// bold in [], underlined in __, links in {n:}, line breaks as "|".
std::string Render(const MarkupDocument& document) {
  std::string out;
  for (const MarkupPiece& piece : document.pieces) {
    if (piece.kind == MarkupPiece::Kind::LineBreak) {
      out += "|";
      continue;
    }
    std::string text = piece.text;
    if (piece.bold) text = "[" + text + "]";
    if (piece.underline) text = "_" + text + "_";
    if (piece.link >= 0) text = "{" + std::to_string(piece.link) + ":" + text + "}";
    out += text;
  }
  return out;
}

TEST(markup_parser, tags_entities_and_line_joining) {
  struct Case {
    const char* markup;
    const char* rendered;
  };
  const Case cases[] = {
      {"<B>Möglicher Fehler:</B><BR>Datei fehlt", "[Möglicher Fehler:]|Datei fehlt"},
      {"<b>fett</b><br>zwei<Br>drei", "[fett]|zwei|drei"},
      {"a &lt;b&gt; &amp; &quot;c&quot;&nbsp;d", "a <b> & \"c\" d"},
      {"Fish &amp chips &unknown; &", "Fish &amp chips &unknown; &"},
      {"eins\r\nzwei\rdrei\nvier", "einszweidreivier"},
      {"a<I>b</I><FONT COLOR=\"clred\">c</FONT><HR><IMG SRC=\"x\">d", "abcd"},
      {"1 < 2 ist wahr", "1 "},
      {"x<BR/>y</BR>z", "x|yz"},
      {"<B><B>doppelt</B>normal", "[doppelt]normal"},
      {"<U>V</U>orname: <u>a<B>b</B></u>", "_V_orname: _a__[b]_"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Render(ParseMarkup(c.markup)), c.rendered) << c.markup;
}

TEST(markup_parser, anchors_take_their_first_quoted_value) {
  const MarkupDocument doc = ParseMarkup(
      "Siehe <A HREF=\"http://example.org/a b\" TITLE=\"t\">hier</A> und "
      "<a href=\"mailto:x@y.de\"><b>Mail</b></a>, <A NAME=x>ohne</A> <A HREF=\"offen>rest");
  EXPECT_EQ(Render(doc), "Siehe {0:hier} und {1:[Mail]}, {2:ohne} {3:rest}");
  ASSERT_EQ(doc.links.size(), 4u);
  EXPECT_EQ(doc.links[0], "http://example.org/a b");
  EXPECT_EQ(doc.links[1], "mailto:x@y.de");
  EXPECT_EQ(doc.links[2], "");
  EXPECT_EQ(doc.links[3], "offen");
}

TEST(markup_parser, neighbours_of_one_style_merge_and_output_stays_within_input) {
  const MarkupDocument doc = ParseMarkup("a&amp;b<X>c<B></B>d");
  ASSERT_EQ(doc.pieces.size(), 1u);
  EXPECT_EQ(doc.pieces[0].text, "a&bcd");

  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += char(i);
  const std::string noise = bytes + "<" + bytes + ">&" + bytes;
  std::size_t total = 0;
  for (const MarkupPiece& piece : ParseMarkup(noise).pieces) total += piece.text.size();
  EXPECT_LE(total, noise.size());
}

}  // namespace
}  // namespace vc

#include "core/vcard/vcard_lines.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using Lines = std::vector<std::string>;

Lines AllLines(const std::string& text) {
  return FirstCardLines(text, [](std::string_view) { return true; });
}

TEST(vcard_lines, unfolds_blank_and_tab_continuations) {
  EXPECT_EQ(AllLines("N:Muster\r\n mann;Max\r\nTEL;TYPE=\r\n\tFAX:1\r\n"),
            (Lines{"N:Mustermann;Max", "TEL;TYPE=FAX:1"}));
  // Only one blank goes; an empty line between does not cut the fold.
  EXPECT_EQ(AllLines("NOTE:a\r\n  b\r\r\n c\nTEL:1"), (Lines{"NOTE:a bc", "TEL:1"}));
  // A fold before any line continues nothing.
  EXPECT_EQ(AllLines(" TEL:1\r\nN:x"), (Lines{"N:x"}));
}

// Line ends are searched for many bytes at a time: each kind of line end
// and the zero byte that ends the text must be found wherever it stands
// within those blocks, behind long lines and short ones.
TEST(vcard_lines, finds_every_line_end_wherever_it_stands) {
  for (std::size_t length = 0; length < 140; ++length) {
    const std::string value(length, 'x');
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
      const std::string text = "N:" + value + lineEnd + "TEL:" + value + lineEnd + "EMAIL:e";
      EXPECT_EQ(AllLines(text), (Lines{"N:" + value, "TEL:" + value, "EMAIL:e"}))
          << length << " characters, line end " << int(lineEnd[0]);
    }
    // The text ends at its first zero byte, as a string list loads a file.
    EXPECT_EQ(AllLines("N:" + value + std::string("\0\nTEL:1", 7)), (Lines{"N:" + value}))
        << length;
  }
  // Many lines of every length one after the other: the line ends found in
  // one block serve the lines behind, up to the last bytes of the text.
  std::string text;
  Lines expected;
  const char* const lineEnds[] = {"\r\n", "\n", "\r"};
  for (std::size_t length = 0; length < 150; ++length) {
    expected.push_back("TEL:" + std::string(length, '0' + char(length % 10)));
    text += expected.back() + lineEnds[length % 3];
  }
  EXPECT_EQ(AllLines(text), expected);
}

TEST(vcard_lines, joins_soft_line_breaks_of_quoted_printable_lines) {
  EXPECT_EQ(AllLines("N;ENCODING=QUOTED-PRINTABLE:M=FC=\r\nller;=\r\n Hans\r\nTEL:1"),
            (Lines{"N;ENCODING=QUOTED-PRINTABLE:M=FCller; Hans", "TEL:1"}));
  // A continuation is no line of its own, whatever it begins with.
  EXPECT_EQ(AllLines("NOTE;QUOTED-PRINTABLE:a=\nTEL:1=\nN:x\nEMAIL:e"),
            (Lines{"NOTE;QUOTED-PRINTABLE:aTEL:1N:x", "EMAIL:e"}));
  // Empty lines after a soft break do not end the value; a content line
  // after them does.
  EXPECT_EQ(AllLines("ADR;QUOTED-PRINTABLE:;;S;=\n\r\n;K=C3=B6ln;;1\nTEL:1"),
            (Lines{"ADR;QUOTED-PRINTABLE:;;S;;K=C3=B6ln;;1", "TEL:1"}));
  EXPECT_EQ(AllLines("ADR;QUOTED-PRINTABLE:;;S;=\n\nitem1.TEL;CELL:1\n\nEND:VCARD"),
            (Lines{"ADR;QUOTED-PRINTABLE:;;S;", "item1.TEL;CELL:1"}));
  // Without quoted-printable a final "=" is data.
  EXPECT_EQ(AllLines("KEY:abc=\nTEL:1"), (Lines{"KEY:abc=", "TEL:1"}));
  // Quoted-printable declared in a folded parameter list.
  EXPECT_EQ(AllLines("ADR;WORK;\n ENCODING=QUOTED-PRINTABLE:;;a=\nb\nTEL:1"),
            (Lines{"ADR;WORK;ENCODING=QUOTED-PRINTABLE:;;ab", "TEL:1"}));
}

// Phones write an address of several lines in vCard 2.1 as a value whose
// lines end in a backslash; the backslash stands for a line break there.
TEST(vcard_lines, a_vcard_2_1_value_goes_on_behind_a_final_backslash) {
  struct Case {
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {"BEGIN:VCARD\r\nVERSION:2.1\r\nADR;HOME:;;Hermann v. Brevern\\\r\n9999999\\\r\n"
       "Packstation 999;Hamburg;;99999;Deutschland\r\nBDAY:20081203\r\nEND:VCARD\r\n",
       {"VERSION:2.1", "ADR;HOME:;;Hermann v. Brevern\n9999999\nPackstation 999;Hamburg;;99999;Deutschland",
        "BDAY:20081203"}},
      // A card without VERSION is read as vCard 2.1; empty lines (CR CR LF)
      // do not cut the value.
      {"ADR:;;a\\\r\r\n\r\nb;K\r\r\nTEL:1", {"ADR:;;a\nb;K", "TEL:1"}},
      // In vCard 3.0 and 4.0 the backslash stays and the next line is a line
      // of its own.
      {"BEGIN:VCARD\nVERSION:3.0\nADR:;;a\\\nb;K\nEND:VCARD", {"VERSION:3.0", "ADR:;;a\\", "b;K"}},
      {"BEGIN:VCARD\nVERSION:4.0\nNOTE:a\\\nb\nEND:VCARD", {"VERSION:4.0", "NOTE:a\\", "b"}},
      // An escaped backslash ends nothing.
      {"NOTE:E\\\\\nb\nTEL:1", {"NOTE:E\\\\", "b", "TEL:1"}},
      {"NOTE:E\\\\\\\nb\nTEL:1", {"NOTE:E\\\\\nb", "TEL:1"}},
      // A content line, a folded line or a card's end are not taken into
      // the value.
      {"NOTE:C:\\\nTEL:1", {"NOTE:C:\\", "TEL:1"}},
      {"NOTE:a\\\n b\\\nc\nTEL:1", {"NOTE:a\\b\nc", "TEL:1"}},
      {"BEGIN:VCARD\nNOTE:a\\\nEND:VCARD\nBEGIN:VCARD\nN:b\nEND:VCARD", {"NOTE:a\\"}},
      // A backslash in the parameters ends no value.
      {"X-A;B=\\\nc\nTEL:1", {"X-A;B=\\", "c", "TEL:1"}},
      // Quoted-printable soft breaks and backslashes in one value.
      {"ADR;QUOTED-PRINTABLE:;;K=C3=B6=\nln\\\nHof 2;Ort\nTEL:1",
       {"ADR;QUOTED-PRINTABLE:;;K=C3=B6ln\nHof 2;Ort", "TEL:1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllLines(c.text), c.lines) << c.text;

  // The version is the card's own: a 3.0 card before does not change the
  // 2.1 card after it, nor does a nested card change the card around it.
  std::vector<Lines> cards;
  ForEachCardLines(
      "BEGIN:VCARD\nVERSION:3.0\nNOTE:x\\\ny\nEND:VCARD\n"
      "BEGIN:VCARD\nVERSION:2.1\nAGENT:\nBEGIN:VCARD\nVERSION:3.0\nEND:VCARD\nADR:;;a\\\nb\nEND:VCARD\n"
      "BEGIN:VCARD\nADR:;;c\\\nd\nEND:VCARD\n",
      [](std::string_view name) { return name == "NOTE" || name == "ADR"; },
      [&](Lines&& lines) {
        cards.push_back(std::move(lines));
        return true;
      });
  EXPECT_EQ(cards, (std::vector<Lines>{{"NOTE:x\\"}, {"ADR:;;a\nb"}, {"ADR:;;c\nd"}}));

  // A line that is not kept, a photo's folded body above all, takes its
  // continuation along too.
  EXPECT_EQ(FirstCardLines("PHOTO:AAAA\n BB\\\nN;x\nNOTE:n\\\nN;y\nN:z",
                           [](std::string_view name) { return name == "N"; }),
            (Lines{"N:z"}));
}

TEST(vcard_lines, picks_the_first_card) {
  EXPECT_EQ(AllLines("N:before\nBEGIN:VCARD\nN:a\nBEGIN:VCARD\nN:nested\nEND:VCARD\nTEL:1\n"
                     "END:VCARD\nBEGIN:VCARD\nN:b\nEND:VCARD\n"),
            (Lines{"N:a", "TEL:1"}));
  EXPECT_EQ(AllLines("x.begin:vcard \nN:a\n  end\nEnd: VCard\nN:b"), (Lines{"N:a end"}));
  EXPECT_EQ(AllLines("N:a\nEND:VCARD\nN:b"), (Lines{"N:a", "N:b"}));
  EXPECT_EQ(AllLines("BEGIN:VCALENDAR\nN:a"), (Lines{"BEGIN:VCALENDAR", "N:a"}));
  EXPECT_EQ(AllLines(""), Lines{});
}

TEST(vcard_lines, card_boundaries_end_a_soft_broken_value) {
  // A value cut at a card's end does not swallow END:VCARD or the next card.
  EXPECT_EQ(AllLines("BEGIN:VCARD\nNOTE;QUOTED-PRINTABLE:cut=\nEND:VCARD\nBEGIN:VCARD\nN:b"),
            (Lines{"NOTE;QUOTED-PRINTABLE:cut"}));
  EXPECT_EQ(AllLines("NOTE;QUOTED-PRINTABLE:cut=\r\nend:vcard\r\nN:b"),
            (Lines{"NOTE;QUOTED-PRINTABLE:cut", "N:b"}));
}

TEST(vcard_lines, glued_cards_are_two_cards) {
  std::vector<Lines> cards;
  ForEachCardLines("BEGIN:VCARD\nN:a\nEND:VCARDBEGIN:VCARD\nN:b\nend:vcard begin:VCARD\nN:c\n"
                   "END:VCARD\nEND:VCARDS\n",
                   [](std::string_view) { return true; },
                   [&](Lines&& lines) {
                     cards.push_back(std::move(lines));
                     return true;
                   });
  EXPECT_EQ(cards, (std::vector<Lines>{{"N:a"}, {"N:b"}, {"N:c"}}));
  // A soft-broken value ends at the glue too.
  EXPECT_EQ(AllLines("BEGIN:VCARD\nNOTE;QUOTED-PRINTABLE:x=\nEND:VCARDBEGIN:VCARD\nN:b"),
            (Lines{"NOTE;QUOTED-PRINTABLE:x"}));
}

TEST(vcard_lines, a_text_without_begin_is_a_card_only_with_a_wanted_line) {
  auto count = [](const std::string& text) {
    int cards = 0;
    ForEachCardLines(text, [](std::string_view name) { return name == "N"; }, [&](Lines&&) {
      ++cards;
      return true;
    });
    return cards;
  };
  EXPECT_EQ(count(""), 0);
  EXPECT_EQ(count("Dear Anna,\r\nNOTE:x\r\n"), 0);
  EXPECT_EQ(count("N:a\r\n"), 1);
  EXPECT_EQ(count("BEGIN:VCARD\r\nNOTE:x\r\nEND:VCARD\r\n"), 1);
}

TEST(vcard_lines, returns_only_wanted_lines) {
  const std::string text =
      "PHOTO;ENCODING=b:AAAA\n BBBB\n CCCC\nN:x\nLABEL;QUOTED-PRINTABLE:a=\nTEL:no\nTEL:1";
  EXPECT_EQ(
      FirstCardLines(text, [](std::string_view name) { return name == "N" || name == "TEL"; }),
      (Lines{"N:x", "TEL:1"}));
}

}  // namespace
}  // namespace vc

#include "core/vcard/vcard_lines.h"

#include <gtest/gtest.h>

#include "tests/support/plain_card_lines.h"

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
  for (const Case& c : cases) {
    EXPECT_EQ(AllLines(c.text), c.lines) << c.text;
    const auto plain = test::PlainCardLines(c.text, [](std::string_view) { return true; });
    ASSERT_FALSE(plain.empty()) << c.text;
    EXPECT_EQ(plain.front(), c.lines) << "plain split: " << c.text;
  }

  // A value continued line after line stops growing at the bound of a kept
  // line, as a folded one does; the lines after it still come.
  std::string chain = "NOTE:";
  for (int i = 0; i < 300; ++i) chain += std::string(500, 'x') + "\\\n";
  const Lines chained = AllLines(chain + "end\nTEL:1");
  ASSERT_EQ(chained.size(), 2u);
  EXPECT_EQ(chained[0].size(), kMaxKeptLineBytes);
  EXPECT_EQ(chained[1], "TEL:1");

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

// A kept line is cut after kMaxKeptLineBytes, however its length comes
// about (one physical line, folds, soft breaks), before anything decodes
// it; a line that is not kept is passed over whole, and the lines after a
// cut one still come.
TEST(vcard_lines, a_kept_line_is_cut_at_its_bound_before_it_is_decoded) {
  const std::size_t bound = kMaxKeptLineBytes;
  const std::string huge(3 * bound, 'x');
  std::string folded = "N:", foldedWhole = "N:";
  std::string softBroken = "N;ENCODING=QUOTED-PRINTABLE:", softWhole = softBroken;
  for (int i = 0; i < 400; ++i) {
    folded += std::string(500, 'f') + "\r\n ";
    foldedWhole += std::string(500, 'f');
    softBroken += std::string(500, 'q') + "=\r\n";
    softWhole += std::string(500, 'q');
  }
  const struct {
    const char* what;
    std::string line;
    std::string unfolded;
  } cases[] = {
      {"one physical line", "N:" + huge, "N:" + huge},
      {"exactly the bound", "N:" + std::string(bound - 2, 'x'), "N:" + std::string(bound - 2, 'x')},
      {"one byte over", "N:" + std::string(bound - 1, 'x'), "N:" + std::string(bound - 1, 'x')},
      {"folds", folded + "f", foldedWhole + "f"},
      {"soft breaks", softBroken + "q", softWhole + "q"},
      {"short", "N:Muster", "N:Muster"},
  };
  for (const auto& c : cases) {
    const std::string text =
        "BEGIN:VCARD\r\nPHOTO:" + huge + "\r\n" + c.line + "\r\nTEL:1\r\nEND:VCARD\r\n";
    const Lines lines = FirstCardLines(text, [](std::string_view name) { return name != "PHOTO"; });
    ASSERT_EQ(lines.size(), 2u) << c.what;
    EXPECT_EQ(lines[0], c.unfolded.substr(0, bound)) << c.what;
    EXPECT_EQ(lines[1], "TEL:1") << c.what;
  }
}

// CR LF is one line end, not a line end and an empty line: after a soft
// break an empty line lets a piece that looks like "Name:..." start a
// content line of its own, and the street would be cut to "Postfach".
// The pair is checked wherever it stands within the blocks that are searched
// (CR the last byte of one, LF the first of the next).
TEST(vcard_lines, cr_lf_is_one_line_end) {
  for (std::size_t length = 0; length < 140; ++length) {
    const std::string head = "ADR;ENCODING=QUOTED-PRINTABLE:;;" + std::string(length, 'x') + "Postfach=";
    EXPECT_EQ(AllLines(head + "\r\nAbt:4, 10115 Berlin\r\nTEL:1\r\n"),
              (Lines{head.substr(0, head.size() - 1) + "Abt:4, 10115 Berlin", "TEL:1"}))
        << length;
  }
  // A lone CR and a lone LF are one line end each; two of them, an empty
  // line between (CR CR LF, LF CR): then "Abt:4" starts a line.
  for (const char* twoEnds : {"\r\r\n", "\n\r", "\n\n", "\r\r"})
    EXPECT_EQ(AllLines(std::string("ADR;QUOTED-PRINTABLE:;;Postfach=") + twoEnds + "Abt:4, 10115 Berlin"),
              (Lines{"ADR;QUOTED-PRINTABLE:;;Postfach", "Abt:4, 10115 Berlin"}))
        << int(twoEnds[0]) << int(twoEnds[1]);
}

// The fuzz target holds the line model against a plain split of the same
// bytes; that split must give the answers written here too.
TEST(vcard_lines, the_plain_split_gives_the_written_answers) {
  auto all = [](std::string_view) { return true; };
  const struct {
    std::string text;
    std::vector<Lines> cards;
  } cases[] = {
      {"N:Muster\r\n mann;Max\r\nTEL;TYPE=\r\n\tFAX:1\r\n", {{"N:Mustermann;Max", "TEL;TYPE=FAX:1"}}},
      {"NOTE:a\r\n  b\r\r\n c\nTEL:1", {{"NOTE:a bc", "TEL:1"}}},
      {std::string("N:x\0\nTEL:1", 10), {{"N:x"}}},
      {"NOTE;QUOTED-PRINTABLE:a=\nTEL:1=\nN:x\nEMAIL:e", {{"NOTE;QUOTED-PRINTABLE:aTEL:1N:x", "EMAIL:e"}}},
      {"ADR;QUOTED-PRINTABLE:;;S;=\n\nitem1.TEL;CELL:1\n\nEND:VCARD", {{"ADR;QUOTED-PRINTABLE:;;S;", "item1.TEL;CELL:1"}}},
      {"ADR;WORK;\n ENCODING=QUOTED-PRINTABLE:;;a=\nb\nTEL:1", {{"ADR;WORK;ENCODING=QUOTED-PRINTABLE:;;ab", "TEL:1"}}},
      {"ADR;ENCODING=QUOTED-PRINTABLE:;;Postfach=\r\nAbt:4, 10115 Berlin\r\n", {{"ADR;ENCODING=QUOTED-PRINTABLE:;;PostfachAbt:4, 10115 Berlin"}}},
      {"N:before\nBEGIN:VCARD\nN:a\nBEGIN:VCARD\nN:nested\nEND:VCARD\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nN:b\nEND:VCARD\n",
       {{"N:a", "TEL:1"}, {"N:b"}}},
      {"x.begin:vcard \nN:a\n  end\nEnd: VCard\nN:b", {{"N:a end"}}},
      {"BEGIN:VCARD\nN:a\nEND:VCARDBEGIN:VCARD\nN:b\nend:vcard begin:VCARD\nN:c\nEND:VCARD\nEND:VCARDS\n",
       {{"N:a"}, {"N:b"}, {"N:c"}}},
      {"BEGIN:VCARD\nNOTE;QUOTED-PRINTABLE:x=\nEND:VCARDBEGIN:VCARD\nN:b", {{"NOTE;QUOTED-PRINTABLE:x"}, {"N:b"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(test::PlainCardLines(c.text, all), c.cards) << testing::PrintToString(c.text);
    std::vector<Lines> cards;
    ForEachCardLines(c.text, all, [&](Lines&& lines) {
      cards.push_back(std::move(lines));
      return true;
    });
    EXPECT_EQ(cards, c.cards) << testing::PrintToString(c.text);
  }
  // Unwanted lines: a photo's folds and a soft-broken label are passed over.
  const auto nameOrTel = [](std::string_view name) { return name == "N" || name == "TEL"; };
  const std::string photo = "PHOTO;ENCODING=b:AAAA\n BBBB\n CCCC\nN:x\nLABEL;QUOTED-PRINTABLE:a=\nTEL:no\nTEL:1";
  EXPECT_EQ(test::PlainCardLines(photo, nameOrTel), (std::vector<Lines>{{"N:x", "TEL:1"}}));
}

// Whether a line is wanted must not change how the lines around it are
// split: a note (not imported) whose parameters go on in a fold and declare
// quoted-printable there keeps its soft-broken pieces, which would otherwise
// be read as a telephone line of their own; a BEGIN split by a fold is a
// card boundary either way.
TEST(vcard_lines, an_unwanted_line_folded_in_its_header_is_followed_like_a_wanted_one) {
  const auto nameOrTel = [](std::string_view name) { return name == "N" || name == "TEL"; };
  const auto all = [](std::string_view) { return true; };
  const std::string note =
      "BEGIN:VCARD\r\nNOTE;CHARSET=UTF-8;\r\n ENCODING=QUOTED-PRINTABLE:Ruf an unter=\r\n"
      "TEL:0221 1234 =\r\nab 9 Uhr\r\nN:Muster\r\nEND:VCARD\r\n";
  EXPECT_EQ(FirstCardLines(note, nameOrTel), (Lines{"N:Muster"}));
  EXPECT_EQ(FirstCardLines(note, all),
            (Lines{"NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Ruf an unterTEL:0221 1234 ab 9 Uhr", "N:Muster"}));
  const std::string folded = "N:before\r\nBEG\r\n IN:VCARD\r\nN:a\r\nEND:VCARD\r\nN:b\r\n";
  for (const auto& wanted : {std::function<bool(std::string_view)>(nameOrTel), std::function<bool(std::string_view)>(all)}) {
    std::vector<Lines> cards;
    ForEachCardLines(folded, wanted, [&](Lines&& lines) {
      cards.push_back(std::move(lines));
      return true;
    });
    EXPECT_EQ(cards, (std::vector<Lines>{{"N:a"}}));
    EXPECT_EQ(test::PlainCardLines(note, wanted), (std::vector<Lines>{FirstCardLines(note, wanted)}));
  }
}

}  // namespace
}  // namespace vc

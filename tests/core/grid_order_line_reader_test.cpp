#include "core/grid/order_line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/quoted_text.h"
#include "core/grid/cell_text_escape.h"

namespace vc {
namespace {

std::vector<std::string> AllLines(OrderLineSource& source) {
  std::vector<std::string> lines;
  std::string line;
  while (source.NextLine(line)) lines.push_back(line);
  return lines;
}

// A reader that hands out at most `chunk` bytes per call, as a stream may.
OrderLineSource::ReadBlock ReadInChunks(const std::string& text, std::size_t chunk) {
  return [&text, chunk, offset = std::size_t(0)](char* buffer, std::size_t capacity) mutable {
    const std::size_t n = std::min({chunk, capacity, text.size() - offset});
    std::memcpy(buffer, text.data() + offset, n);
    offset += n;
    return n;
  };
}

TEST(order_line_source, separates_lines_at_any_run_of_cr_lf_and_nul) {
  const char kText[] = "\r\n\0a\r\rb\n\0\nc\r\n";
  const std::string text(kText, sizeof kText - 1);
  OrderLineSource source(ReadFromString(text));
  EXPECT_EQ(AllLines(source), (std::vector<std::string>{"a", "b", "c"}));

  OrderLineSource last(ReadFromString("x\r\ny"));
  EXPECT_EQ(AllLines(last), (std::vector<std::string>{"x", "y"}));
  OrderLineSource empty(ReadFromString(std::string("\r\n\0", 3)));
  EXPECT_TRUE(AllLines(empty).empty());
}

TEST(order_line_source, block_boundaries_have_no_effect_on_lines) {
  // Lines that start, end and cross around the 8192-byte block boundary,
  // and one longer than a block.
  std::string text;
  const std::vector<std::size_t> lengths = {8190, 1, 1, 3, 20000, 7, 8192, 8192, 2};
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    expected.push_back(std::string(lengths[i], char('a' + i)));
    text += expected.back() + (i % 2 ? "\r\n" : "\n");
  }
  for (std::size_t chunk : {std::size_t(1), std::size_t(7), std::size_t(8191), std::size_t(8192),
                            std::size_t(100000)}) {
    OrderLineSource source(ReadInChunks(text, chunk));
    EXPECT_EQ(AllLines(source), expected) << chunk;
  }
}

TEST(order_line_fields, read_quoted_fields_by_the_cursor_rules) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;  // read while the cursor stands before the last character
  };
  const Case cases[] = {
      {R"("a","b",)", {"a", "b"}},
      {R"("","",)", {"", ""}},
      {R"(,,x)", {"", ""}},
      {R"("a""b","""",)", {"a\"b", "\""}},
      {R"(junk"a"x"b")", {"a", "b"}},        // the character after a closing quote is passed
      {R"("a",  "b")", {"a", "b"}},           // blanks before a quote are skipped
      {R"("open)", {""}},                     // never closed: dropped
      {R"("a""b)", {"a\""}},                  // dropped after the doubled quote
      {R"("a"",")", {"a\","}},
  };
  for (const auto& c : cases) {
    OrderLineFields fields(c.line);
    std::vector<std::string> read;
    while (fields.BeforeLastChar()) read.push_back(fields.Next());
    EXPECT_EQ(read, c.fields) << c.line;
  }
  OrderLineFields single("x");  // the last character is an empty field
  EXPECT_FALSE(single.BeforeLastChar());
  EXPECT_EQ(single.Next(), "");
}

TEST(cell_text_escape, escapes_percent_nul_cr_and_lf_and_reads_them_back) {
  const char kRaw[] = "100% \"x\"\r\n\0\xE4";
  const std::string raw(kRaw, sizeof kRaw - 1);
  const std::string escaped = EscapeCellText(raw);
  EXPECT_EQ(escaped, "100%% \"x\"%c%n%0\xE4");
  EXPECT_EQ(UnescapeCellText(escaped), raw);
  // Pairs the writer never makes: the following character, or the "%" alone.
  EXPECT_EQ(UnescapeCellText("%x%C%"), "xC%");
}

TEST(cell_text_escape, a_field_is_written_as_the_escaped_text_quoted) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += char(c);
  const std::string texts[] = {"", "plain", "\"", "\"\"\"", "100% \"x\"\r\n", all, all + all};
  for (const std::string& text : texts) {
    std::string field(CellFieldBound(text.size()), '?');
    char* const begin = &field[0];
    field.resize(std::size_t(WriteCellField(begin, text) - begin));
    std::string expected;
    AppendQuoted(expected, EscapeCellText(text));
    EXPECT_EQ(field, expected) << text;
  }
}

}  // namespace
}  // namespace vc

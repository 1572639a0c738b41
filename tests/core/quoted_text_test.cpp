/*
 * Checks that AppendQuoted appends the text to the existing string in double quotes, doubling each
 * inner quote and keeping embedded NUL bytes.
 */
#include "core/base/quoted_text.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(quoted_text, appends_the_text_in_quotes_with_inner_quotes_doubled) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "\"\""},
      {"Pos.", "\"Pos.\""},
      {"\"", "\"\"\"\""},
      {"Größe \"L\"", "\"Größe \"\"L\"\"\""},
      {"\"\"a\"", "\"\"\"\"\"a\"\"\""},
      {std::string("a\0b", 3), std::string("\"a\0b\"", 5)},
  };
  for (const auto& [text, quoted] : cases) {
    // The prefix shows the text is appended, not assigned.
    std::string out = "x,";
    AppendQuoted(out, text);
    EXPECT_EQ(out, "x," + quoted) << text;
  }
}

}  // namespace
}  // namespace vc

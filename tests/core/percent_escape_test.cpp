#include "core/base/percent_escape.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(percent_escape, unescapes_both_readers_alike_but_for_a_percent_at_the_end) {
  struct Case {
    std::string escaped;
    std::string dropped;  // TrailingPercent::Dropped, the exchange table's reader
    std::string kept;     // TrailingPercent::Kept, the order-line stream's reader
  };
  const std::string controls("100% a\0b\rc\nd", 12);
  const Case cases[] = {
      {"", "", ""},
      {"plain", "plain", "plain"},
      {"100%% a%0b%cc%nd", controls, controls},
      {"%x%C%N%%", "xCN%", "xCN%"},  // pairs the writer never makes: the character
      {"abc%", "abc", "abc%"},
      {"%", "", "%"},
      {"%%%", "%", "%%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnescapePercentText(c.escaped, TrailingPercent::Dropped), c.dropped) << c.escaped;
    EXPECT_EQ(UnescapePercentText(c.escaped, TrailingPercent::Kept), c.kept) << c.escaped;
  }
  std::string all;
  for (int c = 0; c < 256; ++c) all += char(c);
  for (TrailingPercent trailing : {TrailingPercent::Dropped, TrailingPercent::Kept})
    EXPECT_EQ(UnescapePercentText(EscapePercentText(all), trailing), all);
}

}  // namespace
}  // namespace vc

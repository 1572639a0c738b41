#include "core/vcard/vcard_append_distinct.h"

#include <gtest/gtest.h>

#include <vector>

namespace vc {
namespace {

// Only a value equal to a whole value collected before is left out: a
// number or address that is part of another is a value of its own.
TEST(vcard_append_distinct, leaves_out_only_values_equal_to_a_whole_collected_one) {
  struct Case {
    std::vector<const char*> values;
    const char* collected;
  };
  const Case cases[] = {
      {{"0123", "0456", "0123", "123", "", "Abc", "abc"}, "0123 * 0456 * 123 * Abc * abc"},
      // A second fax that is the start of the first, an extension at the end
      // of a number, an e-mail address inside another.
      {{"0711 12345", "0711 1234"}, "0711 12345 * 0711 1234"},
      {{"+49 711 999 10", "999 1"}, "+49 711 999 10 * 999 1"},
      {{"anna.maier@example.de", "maier@example.de"}, "anna.maier@example.de * maier@example.de"},
      // A value that holds the separator is compared with as many values in
      // a row; a text across a separator is not a value.
      {{"1", "2", "3", "1 * 2", "2 * 3", "2 * 3 * 4", "3 * 4"}, "1 * 2 * 3 * 2 * 3 * 4"},
      {{"12 * 34", "2 * 3"}, "12 * 34 * 2 * 3"},
      // Equal to the first, a middle and the last value.
      {{"a", "b", "c", "a", "b", "c"}, "a * b * c"},
      {{"", ""}, ""},
  };
  for (const Case& c : cases) {
    std::string collected;
    for (const char* value : c.values) AppendDistinct(value, collected);
    EXPECT_EQ(collected, c.collected);
  }
}

}  // namespace
}  // namespace vc

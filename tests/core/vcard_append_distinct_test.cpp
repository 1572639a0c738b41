#include "core/vcard/vcard_append_distinct.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(vcard_append_distinct, appends_only_values_not_contained_yet) {
  std::string collected;
  for (const char* value : {"0123", "0456", "0123", "123", "", "Abc", "abc"})
    AppendDistinct(value, collected);
  EXPECT_EQ(collected, "0123 * 0456 * Abc * abc");
}

}  // namespace
}  // namespace vc

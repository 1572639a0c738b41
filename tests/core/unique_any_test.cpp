/*
 * Checks that unique_any with Close and -1 closes each handle once, on reset, on move-assignment
 * and at scope end, but never -1, a moved-from object or a released handle.
 */
#include "core/base/unique_any.h"

#include <gtest/gtest.h>

#include <vector>

namespace vc {
namespace {

// Records each handle Close receives, in order, so the expected lists show which handles closed
// and when.
std::vector<int> g_closed;
void Close(int handle) { g_closed.push_back(handle); }

// -1 means "none", as for a file descriptor.
using unique_number = unique_any<int, Close, -1>;

TEST(unique_any, closes_each_handle_exactly_once_and_never_the_invalid_value) {
  g_closed.clear();
  {
    unique_number none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), -1);

    unique_number first(3);
    EXPECT_TRUE(first);
    unique_number moved(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(moved.get(), 3);

    unique_number zero(0);  // 0 is a handle when -1 means none
    EXPECT_TRUE(zero);
    zero.reset(5);
    EXPECT_EQ(g_closed, (std::vector<int>{0}));

    unique_number kept(7);
    EXPECT_EQ(kept.release(), 7);
    // At scope end only moved, holding 5, closes; the others are empty or gave their handle away.
    moved = std::move(zero);  // closes 3, takes 5
    EXPECT_EQ(g_closed, (std::vector<int>{0, 3}));
  }
  EXPECT_EQ(g_closed, (std::vector<int>{0, 3, 5}));
}

}  // namespace
}  // namespace vc

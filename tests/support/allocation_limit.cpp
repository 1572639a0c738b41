#include "tests/support/allocation_limit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace vc::test {

namespace {

std::atomic<std::size_t> g_largestAllowed{std::numeric_limits<std::size_t>::max()};

}  // namespace

ScopedAllocationLimit::ScopedAllocationLimit(std::size_t largestAllowed)
    : previous_(g_largestAllowed.exchange(largestAllowed)) {}

ScopedAllocationLimit::~ScopedAllocationLimit() { g_largestAllowed = previous_; }

}  // namespace vc::test

// The library's other forms (arrays, nothrow, sized delete) go through this
// one, and its operator delete frees with free().
void* operator new(std::size_t size) {
  if (size > vc::test::g_largestAllowed.load()) throw std::bad_alloc();
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

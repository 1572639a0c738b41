#pragma once
// Runs the program out of memory on purpose, for tests of what a failing
// allocation leaves behind. While a limit is set, every allocation through
// operator new of more than the limit fails with std::bad_alloc (zlib takes
// its memory through operator new as well). Linking this file replaces the
// program's operator new; without a limit it allocates as usual.
#include <cstddef>

namespace vc::test {

class ScopedAllocationLimit {
 public:
  explicit ScopedAllocationLimit(std::size_t largestAllowed);
  ~ScopedAllocationLimit();
  ScopedAllocationLimit(const ScopedAllocationLimit&) = delete;
  ScopedAllocationLimit& operator=(const ScopedAllocationLimit&) = delete;

 private:
  std::size_t previous_;
};

}  // namespace vc::test

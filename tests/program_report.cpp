// Every test program says at its start what code it is, so that a log shows
// whether the 32-bit build ran (the module as shipped) or its 64-bit twin:
// "pointer size: 4 bytes (32-bit code)". Printed when the tests run, not
// when they are only listed.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class PointerSizeReport : public ::testing::Environment {
 public:
  void SetUp() override {
    std::printf("pointer size: %u bytes (%u-bit code)\n", unsigned(sizeof(void*)),
                unsigned(8 * sizeof(void*)));
    std::fflush(stdout);
  }
};

// GoogleTest owns the environment and sets it up before the first test.
::testing::Environment* const kReport = ::testing::AddGlobalTestEnvironment(new PointerSizeReport);

}  // namespace

// The main of every test program. It first registers what the library
// registers when a host loads it, so that forms made in the tests are
// prepared as in the module. It also says at the start of a run what code
// the program is, so that a log shows whether the 32-bit build ran (the
// module as shipped) or its 64-bit twin: "pointer size: 4 bytes (32-bit
// code)". That line comes when the tests run, not when they are only listed.
#include <gtest/gtest.h>

#include <cstdio>

#include "module/forms/library_start.h"

namespace {

class PointerSizeReport : public ::testing::Environment {
 public:
  void SetUp() override {
    std::printf("pointer size: %u bytes (%u-bit code)\n", unsigned(sizeof(void*)),
                unsigned(8 * sizeof(void*)));
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  vc::StartLibraryServices();
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest owns the environment and sets it up before the first test.
  ::testing::AddGlobalTestEnvironment(new PointerSizeReport);
  return RUN_ALL_TESTS();
}

// The main of every test program. It first registers what the library
// registers when a host loads it, so that forms made in the tests are
// prepared as in the module.
#include <gtest/gtest.h>

#include "module/forms/library_start.h"

int main(int argc, char** argv) {
  vc::StartLibraryServices();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

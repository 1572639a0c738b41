#pragma once
// Expects an action to fail with an error of class E (vc::Error or one
// derived from it) that carries exactly the given message.
#include <gtest/gtest.h>

#include <string>

#include "core/base/error.h"

namespace vc::test {

template <typename E, typename F>
void ExpectError(F&& action, const std::string& text) {
  try {
    action();
    ADD_FAILURE() << "no error, expected: " << text;
  } catch (const Error& e) {
    EXPECT_NE(dynamic_cast<const E*>(&e), nullptr) << "wrong error class: " << e.Message();
    EXPECT_EQ(e.Message(), text);
  }
}

}  // namespace vc::test

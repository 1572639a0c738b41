#include "core/base/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace vc {
namespace {

TEST(numbers, read_a_decimal_number_with_the_given_separator) {
  struct Case { const char* text; char separator; bool valid; double value; };
  const Case cases[] = {
      {"12.5", '.', true, 12.5},     {"12,5", ',', true, 12.5},     {" -0,25 ", ',', true, -0.25},
      {"+3", '.', true, 3},          {"5.", '.', true, 5},          {",5", ',', true, 0.5},
      {"1,5e3", ',', true, 1500},    {"2E-2", '.', true, 0.02},     {"12.5", ',', false, 0},
      {"12,5", '.', false, 0},       {"", '.', false, 0},           {"-", '.', false, 0},
      {",", ',', false, 0},          {"1e", '.', false, 0},         {"1e400", '.', false, 0},
      {"1 2", '.', false, 0},        {"0x10", '.', false, 0},       {"\xB2", '.', false, 0},
      {"12.50000000000000000000000001", '.', true, 12.5},
  };
  for (const Case& c : cases) {
    double value = -1;
    EXPECT_EQ(TryParseSystemFloat(c.text, c.separator, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// Sets the C run-time's locale to German for the scope, as another
// component of a host's process may, and puts the old one back.
class GermanCLocale {
 public:
  GermanCLocale() : old_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252"})
      if (std::setlocale(LC_ALL, name)) return;
  }
  ~GermanCLocale() { std::setlocale(LC_ALL, old_.c_str()); }
  bool Set() const { return std::localeconv()->decimal_point == std::string(","); }

 private:
  std::string old_;
};

TEST(numbers, read_the_same_when_the_process_runs_in_a_german_c_locale) {
  GermanCLocale german;
  ASSERT_TRUE(german.Set()) << "no German locale to set (scripts/setup.sh makes de_DE.UTF-8)";
  double value = 0;
  EXPECT_TRUE(TryParseSystemFloat("12.5", '.', value));
  EXPECT_EQ(value, 12.5);
  EXPECT_TRUE(TryParseSystemFloat("-7,25e1", ',', value));
  EXPECT_EQ(value, -72.5);
}

}  // namespace
}  // namespace vc

#include "core/format/format_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vc {
namespace {

TFormatSettings German() {
  TFormatSettings s;
  s.DecimalSeparator = ',';
  s.ThousandSeparator = '.';
  return s;
}

struct Case {
  const char* mask;
  double value;
  const char* expected;
};

TEST(format_float, writes_the_masks_of_the_order_lines_and_their_general_form) {
  const Case cases[] = {
      // The masks of the standard order-line columns.
      {"0.###", 2.5, "2,5"},
      {"0.###", 3, "3"},
      {"0.###", 1.0005, "1,001"},
      {"#######.00", 12.5, "12,50"},
      {"#######.00", 0, ",00"},  // no integer digit is asked for
      {"#######.00 'DM'", 1234.5, "1234,50 DM"},
      {"##.00 '%'", 16, "16,00 %"},
      {"##.0 '%'", 8, "8,0 %"},
      // Integer and fraction placeholders.
      {"000", 7, "007"},
      {"#", 0, ""},
      {"0.0#", 1.5, "1,5"},
      {"0.0#", 1.256, "1,26"},
      {"#.##", 1, "1"},
      {".00", 12.5, "12,50"},  // surplus digits go before the first placeholder
      {"00-00", 1234, "12-34"},
      // Thousands, wherever the comma stands.
      {"#,##0.00", 1234567.891, "1.234.567,89"},
      {"0,000", 5, "0.005"},
      {"#,##0", 999.5, "1.000"},
      {"0.00,", 1234.5, "1.234,50"},
      // Literal text.
      {"\"Nr. \"0", 5, "Nr. 5"},
      {"0 'St.'", 3, "3 St."},
      {"0x", 4, "4x"},
      // Scientific notation.
      {"0.00E+00", 12345, "1,23E+04"},
      {"0.00E-00", 0.00012345, "1,23E-04"},
      {"0.00E-00", 12345, "1,23E04"},
      {"0.0e+0", 123, "1,2e+2"},
      {"0.00E+00", 0, "0,00E+00"},
      // The general form.
      {"", 1.5, "1,5"},
      {"", 100000000000000, "100000000000000"},
      {"", 1e15, "1E15"},
      {"", 1.5e20, "1,5E20"},
      {"", 0.0001, "0,0001"},
      {"", 0.00001, "1E-5"},
      {"", 1.0 / 3, "0,333333333333333"},
      {"0", 1e20, "1E20"},  // too many integer digits for a fixed mask
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(c.mask, c.value, German()), c.expected) << c.mask << " " << c.value;
}

TEST(format_float, rounds_halves_away_from_zero_on_the_written_number) {
  const Case cases[] = {
      {"0", 2.5, "3"},          {"0", -2.5, "-3"},        {"0", 0.5, "1"},
      {"0", 1.5, "2"},          {"0.00", 2.675, "2,68"},  {"0.00", 1.005, "1,01"},
      {"0.00", 0.125, "0,13"},  {"0.00", -0.125, "-0,13"}, {"0.0", 0.95, "1,0"},
      {"0.00", 9.995, "10,00"}, {"#", 0.5, "1"},          {"0.00", 0.004, "0,00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(c.mask, c.value, German()), c.expected) << c.mask << " " << c.value;
}

TEST(format_float, negative_and_zero_numbers_choose_their_sections) {
  const Case cases[] = {
      {"0.00", -5, "-5,00"},
      {"#,##0.00", -1234.5, "-1.234,50"},
      {"'DM '0", -5, "-DM 5"},  // the sign goes first
      {"0.00;(0.00)", -5, "(5,00)"},
      {"0.00;(0.00)", 5, "5,00"},
      {"0.00;(0.00);'null'", 0, "null"},
      {"0.00;;'null'", -5, "-5,00"},  // an empty section falls back to the first
      {"0;-0;'null'", 0.4, "null"},   // rounded to zero
      {"0;'minus'0", -0.4, "0"},      // no sign on a zero
      {"0", -0.4, "0"},
      {"0.###", -0.0004, "0"},
      {"0;'a;b'0", -3, "a;b3"},  // a ';' inside quotes does not part sections
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(c.mask, c.value, German()), c.expected) << c.mask << " " << c.value;
}

TEST(format_float, uses_the_settings_marks_and_writes_no_numbers_as_words) {
  TFormatSettings english;
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, english), "1,234.50");
  english.ThousandSeparator = 0;
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, english), "1234.50");
  EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN(), english), "NAN");
  EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity(), english), "-INF");
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity(), english), "INF");
  EXPECT_EQ(FloatToStr(-12.5, english), "-12.5");
  EXPECT_EQ(FloatToStr(0, english), "0");
}

}  // namespace
}  // namespace vc

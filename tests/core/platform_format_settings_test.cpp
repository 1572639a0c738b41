#include <gtest/gtest.h>

#include "core/platform/platform.h"

namespace vc {
namespace {

TEST(platform_format_settings, agree_with_the_decimal_separator_and_keep_the_marks_apart) {
  Platform& system = DefaultPlatform();
  const TFormatSettings own = system.FormatSettings();
  EXPECT_EQ(own.DecimalSeparator, system.DecimalSeparator());
  EXPECT_NE(own.ThousandSeparator, own.DecimalSeparator);
  EXPECT_FALSE(own.ShortDateFormat.empty());
  EXPECT_FALSE(own.LongMonthNames[11].empty());

  OverridingPlatform pinned(system);
  for (char separator : {',', '.'}) {
    pinned.SetDecimalSeparator(separator);
    const TFormatSettings s = pinned.FormatSettings();
    EXPECT_EQ(s.DecimalSeparator, separator);
    EXPECT_NE(s.ThousandSeparator, separator);
  }
  TFormatSettings german;
  german.DecimalSeparator = ',';
  german.ThousandSeparator = '.';
  german.DateSeparator = '.';
  pinned.SetFormatSettings(german);
  pinned.SetDecimalSeparator(0);
  EXPECT_EQ(pinned.DecimalSeparator(), ',');
  EXPECT_EQ(pinned.FormatSettings().DateSeparator, '.');
}

}  // namespace
}  // namespace vc

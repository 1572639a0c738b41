#include "core/format/format_date_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/error.h"
#include "core/format/locale_pictures.h"

namespace vc {
namespace {

TFormatSettings German() {
  TFormatSettings s;
  s.DecimalSeparator = ',';
  s.ThousandSeparator = '.';
  s.DateSeparator = '.';
  s.ShortDateFormat = "dd.MM.yyyy";
  s.LongDateFormat = "dddd, d. MMMM yyyy";
  s.ShortTimeFormat = "hh:nn";
  s.LongTimeFormat = "hh:nn:ss";
  s.TimeAMString = "";
  s.TimePMString = "";
  s.ShortMonthNames = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  s.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  s.ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  s.LongDayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                    "Donnerstag", "Freitag", "Samstag"};
  return s;
}

TDateTime At(int y, int m, int d, int h = 0, int n = 0, int s = 0, int z = 0) {
  TDateTime date = 0, time = 0;
  EXPECT_TRUE(TryEncodeDate(y, m, d, date));
  EXPECT_TRUE(TryEncodeTime(h, n, s, z, time));
  return date + time;
}

TEST(format_date_time, counts_days_from_the_end_of_1899) {
  EXPECT_EQ(At(1899, 12, 30), 0);
  EXPECT_EQ(At(1900, 1, 1), 2);
  EXPECT_EQ(At(2000, 1, 1), 36526);
  DateTimeParts parts;
  ASSERT_TRUE(DecodeDateTime(-1.25, parts));  // the day before, 6 o'clock
  EXPECT_EQ(parts.day, 29);
  EXPECT_EQ(parts.hour, 6);
  ASSERT_TRUE(DecodeDateTime(At(2024, 2, 29, 23, 59, 59, 999), parts));
  EXPECT_EQ(parts.month, 2);
  EXPECT_EQ(parts.millisecond, 999);
  EXPECT_EQ(parts.dayOfWeek, 4);  // a Thursday
  TDateTime unused;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, unused));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, unused));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, unused));
  EXPECT_FALSE(DecodeDateTime(3e6, parts));
}

TEST(format_date_time, writes_every_field) {
  const TDateTime afternoon = At(2024, 3, 5, 14, 7, 9, 42);  // a Tuesday
  const struct {
    const char* mask;
    const char* expected;
  } cases[] = {
      {"dd.mm.yyyy", "05.03.2024"},
      {"d.m.yy", "5.3.24"},
      {"DD.MM.YYYY", "05.03.2024"},
      {"y", "24"},
      {"yyy", "2024"},
      {"ddd, d. mmm", "Di, 5. Mrz"},
      {"dddd, d. mmmm yyyy", "Dienstag, 5. März 2024"},
      {"ddddd", "05.03.2024"},
      {"dddddd", "Dienstag, 5. März 2024"},
      {"hh:nn:ss,zzz", "14:07:09,042"},
      {"h:m", "14:7"},  // m after an hour is the minute
      {"hh mm", "14 07"},
      {"h:mm am/pm", "2:07 pm"},
      {"h:mm AM/PM", "2:07 PM"},
      {"h a/p", "2 p"},
      {"t", "14:07"},
      {"tt", "14:07:09"},
      {"c", "05.03.2024 14:07:09"},
      {"", "05.03.2024 14:07:09"},
      {"yyyy/mm/dd", "2024.03.05"},
      {"'Datum:' dd \"(m)\"", "Datum: 05 (m)"},
      {"'offen", "offen"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateTime(c.mask, afternoon, German()), c.expected) << c.mask;
  EXPECT_EQ(FormatDateTime("c", At(2024, 3, 5), German()), "05.03.2024");  // no time, none written
  EXPECT_EQ(FormatDateTime("hh ampm", At(2024, 3, 5, 0, 30), TFormatSettings()), "12 AM");
}

TEST(format_date_time, refuses_dates_outside_the_calendar) {
  EXPECT_THROW(FormatDateTime("dd", 1e9, German()), Error);
  EXPECT_THROW(FormatDateTime("dd", std::nan(""), German()), Error);
}

TEST(format_date_time, reads_dates_in_the_order_of_the_short_date_format) {
  const TFormatSettings s = German();
  const struct {
    const char* text;
    bool ok;
    TDateTime expected;
  } cases[] = {
      {"5.3.2024", true, At(2024, 3, 5)},
      {" 05.03.24 ", true, At(2024, 3, 5)},
      {"05.03.80", true, At(1980, 3, 5)},  // the century window of 2026
      {"24.12", true, At(2026, 12, 24)},  // the current year
      {"5.3.2024.", true, At(2024, 3, 5)},
      {"24.12.", false, 0},
      {"1.2.2024 13:45", true, At(2024, 2, 1, 13, 45)},
      {"1.2.2024 13:45:10,5", true, At(2024, 2, 1, 13, 45, 10, 5)},
      {"1.2.2024 1:45 PM", true, At(2024, 2, 1, 13, 45)},
      {"13:45", true, At(1899, 12, 30, 13, 45)},
      {"31.02.2024", false, 0},
      {"1.2.2024 25:00", false, 0},
      {"1.2.2024 x", false, 0},
      {"abc", false, 0},
      {"", false, 0},
      {"12,5", false, 0},
  };
  for (const auto& c : cases) {
    TDateTime value = -1;
    EXPECT_EQ(TryStrToDateTime(c.text, value, s, 2026), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
    }
  }
  TFormatSettings english;  // m/d/yyyy
  TDateTime value = 0;
  ASSERT_TRUE(TryStrToDateTime("3/5/2024", value, english, 2026));
  EXPECT_EQ(value, At(2024, 3, 5));
}

TEST(format_date_time, takes_the_locale_pictures_as_the_run_time_library_does) {
  EXPECT_EQ(DateFormatFromLocale("dd.MM.yyyy"), "dd.MM.yyyy");
  EXPECT_EQ(DateFormatFromLocale("dddd, d' de 'MMMM' de 'yyyy"), "dddd, d' de 'MMMM' de 'yyyy");
  EXPECT_EQ(DateFormatFromLocale("gg yyyy/M/d"), " yyyy/M/d");
  EXPECT_EQ(DateFormatFromLocale("d. MMMM yyyy (Ast)"), "d. MMMM yyyy (\"A\"\"s\"\"t\")");
  EXPECT_EQ(TimeFormatFromLocale(true, true, true), "hh:nn:ss");
  EXPECT_EQ(TimeFormatFromLocale(false, false, false), "h:nn AMPM");
}

}  // namespace
}  // namespace vc

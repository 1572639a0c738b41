#pragma once
// How the user writes numbers, dates and times, as the host's run-time
// library reads them from the user's settings when it starts: the
// separators, the date and time formats (in FormatDateTime's notation) and
// the names of months and days. The platform reports them; the defaults are
// those of a system without settings of its own.
#include <array>
#include <string>

namespace vc {

struct TFormatSettings {
  char DecimalSeparator = '.';
  // 0 when the user groups no thousands.
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "m/d/yyyy";
  std::string LongDateFormat = "dddd, mmmm d, yyyy";
  std::string ShortTimeFormat = "h:nn AMPM";
  std::string LongTimeFormat = "h:nn:ss AMPM";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames{"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
  // Sunday first.
  std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  // A two-digit year read from a date text lies within this many years
  // before the current year and the rest of its century after it.
  int TwoDigitYearCenturyWindow = 50;
};

}  // namespace vc

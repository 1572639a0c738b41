#pragma once
// Dates and times as text, as the host's run-time library writes and reads
// them (FormatDateTime, StrToDateTime).
//
// FormatDateTime's fields, letters in either case:
//   y yy: two-digit year; yyy yyyy: four digits
//   m mm: month (minutes right after an hour field); mmm mmmm: month names
//   d dd: day; ddd dddd: day names; ddddd: the short date format; dddddd:
//   the long one
//   h hh: hour (12-hour clock when an am/pm field follows); n nn: minutes;
//   s ss: seconds; z zzz: milliseconds
//   t tt: the short and long time format; c: short date, and the long time
//   when there is one
//   am/pm a/p: the format's own letters, in their case; ampm: the
//   settings' AM and PM texts
//   / : the date and time separators; "…" '…' literal text
// An empty format is "c". Formats inside formats go one level deep, so
// the output stays bounded by the mask and the settings.
#include <string>

#include "core/format/date_time.h"
#include "core/platform/format_settings.h"

namespace vc {

// Throws vc::Error for a value outside the years 1 to 9999.
std::string FormatDateTime(const std::string& format, TDateTime value,
                           const TFormatSettings& settings);

// A date in the order of ShortDateFormat with DateSeparator (two numbers
// are day and month of the current year; a year of one or two digits is
// placed by TwoDigitYearCenturyWindow), optionally followed by a time
// h[:n[:s[.z]]] with TimeSeparator and the decimal separator, with AM or PM
// (or the settings' texts) before or after it; or a time alone. Blanks
// around the parts are allowed. currentYear 0 takes the clock's.
bool TryStrToDateTime(const std::string& text, TDateTime& value, const TFormatSettings& settings,
                      int currentYear = 0);

}  // namespace vc

/*
 * Converts between civil dates and TDateTime values by counting days from 1 January 1 and shifting
 * that count by kEpochShift, so that 0 lands on 30 December 1899. TryEncodeDate and DecodeDateTime
 * undo each other over the years 1 to 9999 through DaysFromCivil and CivilFromDays. Times are
 * whole milliseconds taken as a fraction of a day.
 */
#include "core/format/date_time.h"

#include <cmath>
#include <ctime>

namespace vc {

namespace {

constexpr long kMillisecondsPerDay = 86400000L;
// Days from 1 January 1 to 30 December 1899, counted the civil way below.
constexpr long kEpochShift = 693594L;

// Days since 1 January 1 (day 1) of the proleptic Gregorian calendar.
long DaysFromCivil(int year, int month, int day) {
  static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const long y = year - 1;
  long days = y * 365 + y / 4 - y / 100 + y / 400 + kBefore[month - 1] + day;
  if (month > 2 && IsLeapYear(year)) ++days;
  return days;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void CivilFromDays(long days, int& year, int& month, int& day) {
  // Whole 400-, 100-, 4- and 1-year cycles, then the month.
  long d = days - 1;
  const long n400 = d / 146097;
  d %= 146097;
  long n100 = d / 36524;
  // The last day of a 400-year cycle gives n100 = 4, and clamping keeps it in that cycle's fourth
  // century. Day 146097 traces as n100 3, d 36524, n4 24, d 1460, n1 4 clamped to 3, d 365, which
  // is 31 December 400.
  if (n100 == 4) n100 = 3;
  d -= n100 * 36524;
  const long n4 = d / 1461;
  d %= 1461;
  long n1 = d / 365;
  if (n1 == 4) n1 = 3;
  d -= n1 * 365;
  year = int(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  month = 1;
  while (d >= DaysInMonth(year, month)) d -= DaysInMonth(year, month++);
  day = int(d + 1);
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  value = double(DaysFromCivil(year, month, day) - kEpochShift);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value) {
  if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 ||
      millisecond < 0 || millisecond >= 1000)
    return false;
  value = double(((hour * 60L + minute) * 60L + second) * 1000L + millisecond) / kMillisecondsPerDay;
  return true;
}

bool DecodeDateTime(TDateTime value, DateTimeParts& parts) {
  TDateTime first = 0, last = 0;
  TryEncodeDate(1, 1, 1, first);
  TryEncodeDate(9999, 12, 31, last);
  // NaN fails both comparisons. trunc rounds toward zero, so -1.25 is day -1 (29 December 1899),
  // with its time 06:00 taken from the absolute fraction.
  if (!(value > first - 1 && value < last + 1)) return false;
  const double whole = std::trunc(value);
  long milliseconds = std::lround(std::fabs(value - whole) * kMillisecondsPerDay);
  // A fraction that rounds up to a full day stays at 23:59:59.999 instead of moving to the next
  // day.
  if (milliseconds >= kMillisecondsPerDay) milliseconds = kMillisecondsPerDay - 1;
  const long days = long(whole) + kEpochShift;
  CivilFromDays(days, parts.year, parts.month, parts.day);
  // days is at least 1 here, so 1 is Monday and 0 is Sunday.
  parts.dayOfWeek = int(days % 7);  // day 1 of year 1 was a Monday
  parts.hour = int(milliseconds / 3600000L);
  parts.minute = int(milliseconds / 60000L % 60);
  parts.second = int(milliseconds / 1000L % 60);
  parts.millisecond = int(milliseconds % 1000);
  return true;
}

int CurrentYear() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // When localtime yields no result, the year returned is 2000.
  return local ? local->tm_year + 1900 : 2000;
}

}  // namespace vc

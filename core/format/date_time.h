#pragma once
// Dates and times as the host's run-time library counts them (TDateTime):
// days since 30 December 1899, the time of day as the fraction. A date
// before that day is negative, its time still counting forward from
// midnight.
namespace vc {

using TDateTime = double;

struct DateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 6;  // 0 Sunday … 6 Saturday
};

// False outside 1 January 1 … 31 December 9999 or for an invalid day.
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
// False unless hour < 24, minute < 60, second < 60, millisecond < 1000.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value);
// False for a value outside the dates TryEncodeDate makes (and for NaN).
// The time is rounded to the millisecond.
bool DecodeDateTime(TDateTime value, DateTimeParts& parts);
bool IsLeapYear(int year);
// The year of the local clock now.
int CurrentYear();

}  // namespace vc

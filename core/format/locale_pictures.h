#pragma once
// The user's date and time formats turn from the Windows locale's notation
// into FormatDateTime's, as the host's run-time library turns them when it
// starts.
#include <string>

namespace vc {

// A Windows date picture ("dd.MM.yyyy", "dddd, d. MMMM yyyy", quoted
// 'text'): day, month and year letters keep their meaning; the era ('g')
// is dropped; any other letter FormatDateTime would take for a field is
// quoted.
std::string DateFormatFromLocale(const std::string& picture);
// "h:nn" or "hh:nn", with ":ss" for the long form and " AMPM" for a
// 12-hour clock.
std::string TimeFormatFromLocale(bool clock24, bool leadingZero, bool withSeconds);

}  // namespace vc

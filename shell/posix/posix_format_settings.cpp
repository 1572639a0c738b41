// The user's number and date formats on POSIX, from the locale the way
// Windows takes them from the user's settings: separators from LC_NUMERIC,
// the short date order and the names of months and days from LC_TIME
// (turned from UTF-8 into Windows-1252). Time formats keep the run-time
// library's defaults.
#include "shell/posix/posix_format_settings.h"

#include <langinfo.h>

#include <clocale>
#include <string>

#include "core/platform/cp1252.h"

namespace vc {

namespace {

// Switches one locale category to the user's for the time of a scope.
class UserLocale {
 public:
  explicit UserLocale(int category) : category_(category) { std::setlocale(category_, ""); }
  ~UserLocale() { std::setlocale(category_, "C"); }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

 private:
  int category_;
};

std::string Ansi(const char* utf8) {
  return utf8 ? UnicodeToCp1252(Utf8ToUtf16(utf8)) : std::string();
}

// "%d.%m.%Y" as "dd.mm.yyyy"; false when the picture holds other fields.
bool ShortDateFromStrftime(const std::string& picture, std::string& format, char& separator) {
  std::string out;
  char found = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (c != '%') {
      if (!found) found = c;
      out += c == found ? '/' : c;
      continue;
    }
    if (++i == picture.size()) return false;
    switch (picture[i]) {
      case 'd': out += "dd"; break;
      case 'e': out += "d"; break;
      case 'm': out += "mm"; break;
      case 'Y': out += "yyyy"; break;
      case 'y': out += "yy"; break;
      default: return false;
    }
  }
  if (!found || out.empty()) return false;
  format = out;
  separator = found;
  return true;
}

}  // namespace

char PosixDecimalSeparator() {
  UserLocale numeric(LC_NUMERIC);
  const char* point = std::localeconv()->decimal_point;
  return (point && *point) ? *point : '.';
}

TFormatSettings PosixFormatSettings() {
  TFormatSettings settings;
  {
    UserLocale numeric(LC_NUMERIC);
    const lconv* conv = std::localeconv();
    settings.DecimalSeparator = (conv->decimal_point && *conv->decimal_point) ? *conv->decimal_point : '.';
    const std::string thousands = Ansi(conv->thousands_sep);
    // A locale without grouping (the C locale) groups with the other mark.
    settings.ThousandSeparator = thousands.size() == 1 ? thousands[0]
                                 : settings.DecimalSeparator == ',' ? '.' : ',';
  }
  UserLocale time(LC_TIME);
  ShortDateFromStrftime(nl_langinfo(D_FMT), settings.ShortDateFormat, settings.DateSeparator);
  const nl_item shortMonths[] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                 ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
  const nl_item longMonths[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
  for (int i = 0; i < 12; ++i) {
    settings.ShortMonthNames[i] = Ansi(nl_langinfo(shortMonths[i]));
    settings.LongMonthNames[i] = Ansi(nl_langinfo(longMonths[i]));
  }
  const nl_item shortDays[] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
  const nl_item longDays[] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
  for (int i = 0; i < 7; ++i) {  // Sunday first, as here
    settings.ShortDayNames[i] = Ansi(nl_langinfo(shortDays[i]));
    settings.LongDayNames[i] = Ansi(nl_langinfo(longDays[i]));
  }
  return settings;
}

}  // namespace vc

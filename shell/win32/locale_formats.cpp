#include "shell/win32/locale_formats.h"

#include <windows.h>

#include <string>

#include "core/format/locale_pictures.h"

namespace vc::win {

namespace {

std::string LocaleText(LCTYPE item, const std::string& fallback) {
  char buffer[256] = {};
  const int n = ::GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buffer, sizeof buffer);
  return n > 1 ? std::string(buffer) : fallback;
}

char LocaleChar(LCTYPE item, char fallback) {
  const std::string text = LocaleText(item, std::string());
  return text.empty() ? fallback : text[0];
}

}  // namespace

char UserDecimalSeparator() { return LocaleChar(LOCALE_SDECIMAL, '.'); }

TFormatSettings UserFormatSettings() {
  TFormatSettings s;
  s.DecimalSeparator = UserDecimalSeparator();
  s.ThousandSeparator = LocaleChar(LOCALE_STHOUSAND, 0);
  s.DateSeparator = LocaleChar(LOCALE_SDATE, s.DateSeparator);
  s.TimeSeparator = LocaleChar(LOCALE_STIME, s.TimeSeparator);
  s.ShortDateFormat = DateFormatFromLocale(LocaleText(LOCALE_SSHORTDATE, s.ShortDateFormat));
  s.LongDateFormat = DateFormatFromLocale(LocaleText(LOCALE_SLONGDATE, s.LongDateFormat));
  s.TimeAMString = LocaleText(LOCALE_S1159, std::string());
  s.TimePMString = LocaleText(LOCALE_S2359, std::string());
  const bool clock24 = LocaleText(LOCALE_ITIME, "0") == "1";
  const bool leadingZero = LocaleText(LOCALE_ITLZERO, "0") == "1";
  s.ShortTimeFormat = TimeFormatFromLocale(clock24, leadingZero, false);
  s.LongTimeFormat = TimeFormatFromLocale(clock24, leadingZero, true);
  for (int i = 0; i < 12; ++i) {
    s.ShortMonthNames[i] = LocaleText(LCTYPE(LOCALE_SABBREVMONTHNAME1 + i), s.ShortMonthNames[i]);
    s.LongMonthNames[i] = LocaleText(LCTYPE(LOCALE_SMONTHNAME1 + i), s.LongMonthNames[i]);
  }
  // The locale's weeks begin on Monday, the names here on Sunday.
  for (int i = 0; i < 7; ++i) {
    const int day = (i + 6) % 7;
    s.ShortDayNames[i] = LocaleText(LCTYPE(LOCALE_SABBREVDAYNAME1 + day), s.ShortDayNames[i]);
    s.LongDayNames[i] = LocaleText(LCTYPE(LOCALE_SDAYNAME1 + day), s.LongDayNames[i]);
  }
  return s;
}

}  // namespace vc::win

/*
 * Writes a decoded TDateTime through a field mask and reads date and time text back, both driven
 * by TFormatSettings. FormatDateTime decodes the value once and hands the parts to DateTimeWriter,
 * which walks the mask and re-enters itself for the settings' own formats. TryStrToDateTime moves
 * a DateTimeScanner over the text. It tries a date with an optional time first and, after
 * rewinding, a time alone.
 */
#include "core/format/format_date_time.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "core/base/error.h"

namespace vc {

namespace {

char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  // Expects at to be no more than text.size(). An empty word never matches, so an empty AM or PM
  // text in the settings falls through to the English words in ScanAmPm.
  if (word.empty() || text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (Upper(text[at + i]) != Upper(word[i])) return false;
  return true;
}

std::string Padded(int number, int width) {
  std::string digits = std::to_string(number);
  if (int(digits.size()) < width) digits.insert(0, std::size_t(width) - digits.size(), '0');
  return digits;
}

// Writes a format into out; one level of formats inside formats.
class DateTimeWriter {
 public:
  DateTimeWriter(const DateTimeParts& parts, bool hasTime, const TFormatSettings& settings)
      : p_(parts), hasTime_(hasTime), s_(settings) {}

  void Write(std::string_view format, int level, std::string& out) {
    // Level 0 is the caller's mask and level 1 a settings format it names. A field at level 1 that
    // names yet another format writes nothing.
    if (level > 1) return;
    char lastField = ' ';
    bool twelveHour = false;
    for (std::size_t i = 0; i < format.size();) {
      const char c = format[i];
      char field = Upper(c);
      if (std::isalpha(static_cast<unsigned char>(c))) {
        // Only letters update lastField, so in hh:mm the colon leaves H in place and mm writes
        // minutes. Quoted letters never reach this point.
        if (field == 'M' && lastField == 'H') field = 'N';
        lastField = field;
      }
      // The run counts one letter in either case, so mMm is a run of three. Characters that are no
      // field still advance one at a time below.
      const int count = RunLength(format, i);
      switch (field) {
        case 'Y':
          out += count <= 2 ? Padded(p_.year % 100, 2) : Padded(p_.year, 4);
          i += std::size_t(count);
          continue;
        case 'M':
          out += count == 1   ? std::to_string(p_.month)
                 : count == 2 ? Padded(p_.month, 2)
                 : count == 3 ? s_.ShortMonthNames[std::size_t(p_.month - 1)]
                              : s_.LongMonthNames[std::size_t(p_.month - 1)];
          i += std::size_t(count);
          continue;
        case 'D':
          // Five d's write the short date format; six or more write the long one.
          if (count >= 5)
            Write(count == 5 ? s_.ShortDateFormat : s_.LongDateFormat, level + 1, out);
          else
            out += count == 1   ? std::to_string(p_.day)
                   : count == 2 ? Padded(p_.day, 2)
                   : count == 3 ? s_.ShortDayNames[std::size_t(p_.dayOfWeek)]
                                : s_.LongDayNames[std::size_t(p_.dayOfWeek)];
          i += std::size_t(count);
          continue;
        case 'H': {
          twelveHour = AmPmFollows(format, i);
          int hour = p_.hour;
          // On the 12-hour clock, midnight is 12 and the hours from 13 on drop by twelve; noon
          // stays 12.
          if (twelveHour) hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
          out += count == 1 ? std::to_string(hour) : Padded(hour, 2);
          i += std::size_t(count);
          continue;
        }
        case 'N':
          out += count == 1 ? std::to_string(p_.minute) : Padded(p_.minute, 2);
          i += std::size_t(count);
          continue;
        case 'S':
          out += count == 1 ? std::to_string(p_.second) : Padded(p_.second, 2);
          i += std::size_t(count);
          continue;
        case 'Z':
          out += count == 1 ? std::to_string(p_.millisecond) : Padded(p_.millisecond, 3);
          i += std::size_t(count);
          continue;
        case 'T':
          Write(count == 1 ? s_.ShortTimeFormat : s_.LongTimeFormat, level + 1, out);
          i += std::size_t(count);
          continue;
        case 'C':
          Write(s_.ShortDateFormat, level + 1, out);
          if (hasTime_) {
            out += ' ';
            Write(s_.LongTimeFormat, level + 1, out);
          }
          // Only one character is taken, so cc writes the date twice.
          ++i;
          continue;
        case 'A':
          i = WriteAmPm(format, i, out);
          continue;
        default:
          break;
      }
      if (c == '/') {
        out += s_.DateSeparator;
      } else if (c == ':') {
        out += s_.TimeSeparator;
      } else if (c == '"' || c == '\'') {
        const std::size_t close = format.find(c, i + 1);
        const std::size_t stop = close == std::string_view::npos ? format.size() : close;
        out.append(format.substr(i + 1, stop - i - 1));
        // An unclosed quote makes the rest of the mask literal text. i then passes the end and the
        // loop stops.
        i = stop + 1;
        continue;
      } else {
        out += c;
      }
      ++i;
    }
  }

 private:
  static int RunLength(std::string_view format, std::size_t at) {
    std::size_t end = at + 1;
    while (end < format.size() && Upper(format[end]) == Upper(format[at])) ++end;
    return int(end - at);
  }

  // An am/pm field after `from`, outside quotes, asks for a 12-hour clock.
  static bool AmPmFollows(std::string_view format, std::size_t from) {
    for (std::size_t i = from; i < format.size(); ++i) {
      const char c = format[i];
      if (c == '"' || c == '\'') {
        const std::size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) return false;
        i = close;
      } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
                 StartsWithNoCase(format, i, "ampm")) {
        return true;
      }
    }
    return false;
  }

  std::size_t WriteAmPm(std::string_view format, std::size_t i, std::string& out) const {
    const bool pm = p_.hour >= 12;
    if (StartsWithNoCase(format, i, "am/pm")) {
      // The mask's own am or pm half is copied in its case: under AM/pm, a time after noon writes
      // pm.
      out.append(format.substr(pm ? i + 3 : i, 2));
      return i + 5;
    }
    if (StartsWithNoCase(format, i, "a/p")) {
      out += format[pm ? i + 2 : i];
      return i + 3;
    }
    if (StartsWithNoCase(format, i, "ampm")) {
      out += pm ? s_.TimePMString : s_.TimeAMString;
      return i + 4;
    }
    // An a that starts none of the three fields is written as it is.
    out += format[i];
    return i + 1;
  }

  const DateTimeParts& p_;
  bool hasTime_;
  const TFormatSettings& s_;
};

// A cursor over the text being read as a date and time.
class DateTimeScanner {
 public:
  explicit DateTimeScanner(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return pos_ == text_.size();
  }
  std::size_t Position() const { return pos_; }
  void Rewind(std::size_t position) { pos_ = position; }

  // One to four digits.
  bool Number(int& value, int& length) {
    SkipBlanks();
    value = 0;
    length = 0;
    // Reading stops once value reaches 1000, but length counts every digit read, leading zeros
    // included. So 0005 has length 4 and stays year 5 in ScanDate.
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) &&
           value < 1000) {
      value = value * 10 + (text_[pos_++] - '0');
      ++length;
    }
    return length > 0;
  }
  bool Char(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    SkipBlanks();
    if (!StartsWithNoCase(text_, pos_, word)) return false;
    pos_ += word.size();
    return true;
  }

 private:
  // Only spaces count as blanks. Every reader skips them first, so blanks may stand around
  // separators and at the end.
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

enum class DateOrder { MDY, DMY, YMD };

// The first d, m or y letter decides the order; a format with none of them reads as month, day,
// year.
DateOrder DateOrderOf(const std::string& shortDateFormat) {
  for (char c : shortDateFormat) {
    switch (Upper(c)) {
      case 'D': return DateOrder::DMY;
      case 'Y': return DateOrder::YMD;
      case 'M': return DateOrder::MDY;
      default: break;
    }
  }
  return DateOrder::MDY;
}

bool ScanDate(DateTimeScanner& in, const TFormatSettings& s, int currentYear, TDateTime& date) {
  int n1, n2, n3, l1, l2, l3;
  if (!in.Number(n1, l1) || !in.Char(s.DateSeparator) || !in.Number(n2, l2)) return false;
  const DateOrder order = DateOrderOf(s.ShortDateFormat);
  int year = currentYear, month, day;
  if (in.Char(s.DateSeparator)) {
    if (!in.Number(n3, l3)) return false;
    int yearLength = l3;
    switch (order) {
      case DateOrder::MDY: year = n3; month = n1; day = n2; break;
      case DateOrder::DMY: year = n3; month = n2; day = n1; break;
      case DateOrder::YMD: year = n1; yearLength = l1; month = n2; day = n3; break;
    }
    if (year <= 99 && yearLength <= 2) {
      // Example with currentYear 2024 and a window of 50: base is 1974, so 30 becomes 1930 and
      // then, being below base, 2030, while 80 stays 1980. With a window of 0, every two-digit
      // year lands in the current century.
      const int base = currentYear - s.TwoDigitYearCenturyWindow;
      year += base / 100 * 100;
      if (s.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
    }
  } else if (order == DateOrder::DMY) {
    day = n1;
    month = n2;
  } else {
    month = n1;
    day = n2;
  }
  in.Char(s.DateSeparator);  // a date may end with its separator: "5.3.2024."
  return TryEncodeDate(year, month, day, date);
}

int ScanAmPm(DateTimeScanner& in, const TFormatSettings& s) {
  // Returns the hour to add: 0 for AM, 12 for PM, or -1 when neither is found.
  if (in.Word(s.TimeAMString) || in.Word("AM")) return 0;
  if (in.Word(s.TimePMString) || in.Word("PM")) return 12;
  return -1;
}

bool ScanTime(DateTimeScanner& in, const TFormatSettings& s, TDateTime& time) {
  int baseHour = ScanAmPm(in, s);
  int hour, minute = 0, second = 0, millisecond = 0, length;
  if (!in.Number(hour, length)) return false;
  if (in.Char(s.TimeSeparator)) {
    if (!in.Number(minute, length)) return false;
    if (in.Char(s.TimeSeparator)) {
      if (!in.Number(second, length)) return false;
      // The digits after the decimal separator count as milliseconds as written: .5 is 5 ms and
      // .500 is 500.
      if (in.Char(s.DecimalSeparator) && !in.Number(millisecond, length)) return false;
    }
  }
  if (baseHour < 0) baseHour = ScanAmPm(in, s);
  if (baseHour >= 0) {
    if (hour == 0 || hour > 12) return false;
    // With AM or PM the hour must be 1 to 12: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
    hour = (hour == 12 ? 0 : hour) + baseHour;
  }
  return TryEncodeTime(hour, minute, second, millisecond, time);
}

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value,
                           const TFormatSettings& settings) {
  DateTimeParts parts;
  if (!DecodeDateTime(value, parts)) throw Error("Ungültiges Argument für Datumscodierung");
  // Lets c leave out the time for a value at exactly midnight.
  const bool hasTime = parts.hour || parts.minute || parts.second || parts.millisecond;
  std::string out;
  DateTimeWriter(parts, hasTime, settings).Write(format.empty() ? std::string_view("c") : format, 0, out);
  return out;
}

bool TryStrToDateTime(const std::string& text, TDateTime& value, const TFormatSettings& settings,
                      int currentYear) {
  if (currentYear == 0) currentYear = CurrentYear();
  DateTimeScanner in(text);
  TDateTime date = 0, time = 0;
  // A date must either end the text or be followed by a time that does. Anything else falls back
  // to reading a time alone.
  if (ScanDate(in, settings, currentYear, date) && (in.AtEnd() || (ScanTime(in, settings, time) && in.AtEnd()))) {
    // A negative day keeps its time as a forward fraction, so the time is subtracted: 29 December
    // 1899 (-1) at 06:00 becomes -1.25.
    value = date < 0 ? date - time : date + time;
    return true;
  }
  in.Rewind(0);
  if (ScanTime(in, settings, time) && in.AtEnd()) {
    value = time;
    return true;
  }
  return false;
}

}  // namespace vc

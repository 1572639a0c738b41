/*
 * Formats doubles through a sectioned mask or in a general form. FormatFloat splits the mask,
 * picks the section by sign and reads its placeholders into a Layout. It then rounds the absolute
 * value's decimal digits to that layout and lets SectionWriter walk the section again, placing
 * each digit by its distance from the decimal point. Both paths round the same shortest decimal
 * form from ToDecimal.
 */
#include "core/format/format_float.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/format/decimal_number.h"

namespace vc {

namespace {

constexpr int kGeneralPrecision = 15;
// Integer digits beyond this are written in the general form.
constexpr int kMostFixedDigits = 18;

// Index past a quoted text that starts at `open` (the whole rest when the
// quote is never closed).
std::size_t SkipQuoted(std::string_view text, std::size_t open) {
  const std::size_t close = text.find(text[open], open + 1);
  return close == std::string_view::npos ? text.size() : close + 1;
}

// The mask's sections (at most three), quotes respected.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0, i = 0;
  // The first two sections end at a ';' outside quotes. The third runs to the next such ';', and
  // anything after that is ignored. Example: #,##0;(#,##0);- gives three sections.
  while (i < format.size() && sections.size() < 2) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      i = SkipQuoted(format, i);
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  std::size_t end = start;
  while (end < format.size() && format[end] != ';') {
    end = (format[end] == '"' || format[end] == '\'') ? SkipQuoted(format, end) : end + 1;
  }
  sections.push_back(format.substr(start, std::min(end, format.size()) - start));
  return sections;
}

bool IsExponentMark(std::string_view s, std::size_t i) {
  // A sign must follow the E; a bare E is written as text.
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// What a section asks for, counted over its digit placeholders.
struct Layout {
  int placeholders = 0;
  int decimalIndex = -1;  // placeholders before the decimal point
  int minInteger = 0;     // integer digits written even when 0
  int minFraction = 0;    // fraction digits written even when 0
  bool thousands = false;
  bool scientific = false;

  int FractionPlaces() const { return placeholders - decimalIndex; }
};

Layout Scan(std::string_view s) {
  Layout layout;
  int firstZero = INT_MAX, lastZero = 0;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      i = SkipQuoted(s, i);
      continue;
    }
    if (IsExponentMark(s, i)) {
      layout.scientific = true;
      i += 2;
      while (i < s.size() && s[i] == '0') ++i;
      continue;
    }
    if (c == ',') layout.thousands = true;
    if (c == '.' && layout.decimalIndex < 0) layout.decimalIndex = layout.placeholders;
    if (c == '0') {
      firstZero = std::min(firstZero, layout.placeholders);
      lastZero = layout.placeholders + 1;
    }
    if (c == '0' || c == '#') ++layout.placeholders;
    ++i;
  }
  if (layout.decimalIndex < 0) layout.decimalIndex = layout.placeholders;
  // Example #,##0.0#: there are six placeholders, the point comes after four, and the zeros sit at
  // 3 and 4. That gives minInteger 4 - 3 = 1, minFraction 5 - 4 = 1 and two fraction places. Every
  // placeholder from the first 0 up to the point is thus mandatory.
  layout.minInteger = firstZero == INT_MAX ? 0 : std::max(0, layout.decimalIndex - firstZero);
  layout.minFraction = std::max(0, lastZero - layout.decimalIndex);
  return layout;
}

// Writes one section with the digits of `number` (already rounded).
class SectionWriter {
 public:
  // point: the digits of `number` before the decimal point (0 or below
  // for a number under 1); exponent: what the exponent field writes.
  SectionWriter(std::string_view section, const Layout& layout, const DecimalNumber& number,
                int point, int exponent, const TFormatSettings& settings)
      : s_(section), layout_(layout), number_(number), point_(point),
        integerDigits_(std::max(0, point)), exponent_(exponent), settings_(settings) {}

  void WriteTo(std::string& out) {
    out_ = &out;
    int placeholder = 0;
    for (std::size_t i = 0; i < s_.size();) {
      const char c = s_[i];
      if (c == '"' || c == '\'') {
        const std::size_t close = s_.find(c, i + 1);
        const std::size_t stop = close == std::string_view::npos ? s_.size() : close;
        out.append(s_.substr(i + 1, stop - i - 1));
        i = stop + 1;
        continue;
      }
      if (layout_.scientific && IsExponentMark(s_, i)) {
        i = WriteExponent(i);
        continue;
      }
      if (c == '0' || c == '#') {
        if (placeholder == 0) WriteLeadingDigits();
        WritePlaceholder(placeholder++);
      } else if (c != '.' && c != ',') {
        out += c;
      }
      ++i;
    }
  }

 private:
  // The digit at a place counted from the decimal point: 1 is the units,
  // 0 and below the fraction.
  char DigitAt(int place) const {
    // For 123.4 (digits 1234, point 3), place 1 gives index 2, the 3, and place 0 gives the 4.
    // Places outside the digits read as 0.
    const int index = point_ - place;
    return index >= 0 && index < int(number_.Digits.size()) ? number_.Digits[std::size_t(index)] : '0';
  }

  void WriteIntegerDigit(int place) {
    *out_ += DigitAt(place);
    // The separator follows the digits at places 4, 7, 10 and so on, so 1234567 writes 1,234,567.
    // A zero ThousandSeparator turns grouping off.
    if (layout_.thousands && settings_.ThousandSeparator && place > 1 && (place - 1) % 3 == 0)
      *out_ += settings_.ThousandSeparator;
  }

  // More integer digits than placeholders: the surplus goes first.
  void WriteLeadingDigits() {
    // Example: 12345 under 0.0 has one integer placeholder, so places 5 to 2 write 1234 here and
    // that placeholder then writes the 5.
    for (int place = integerDigits_; place > layout_.decimalIndex; --place) WriteIntegerDigit(place);
  }

  void WritePlaceholder(int placeholder) {
    if (placeholder < layout_.decimalIndex) {
      const int place = layout_.decimalIndex - placeholder;
      // A # left of the number's digits writes nothing. A placeholder at or after the first 0
      // writes 0 there.
      if (place <= integerDigits_ || place <= layout_.minInteger) WriteIntegerDigit(place);
      return;
    }
    const int fraction = placeholder - layout_.decimalIndex + 1;
    const int available = int(number_.Digits.size()) - point_;
    // A fraction place past the number's digits is left out unless a 0 at or beyond it in the mask
    // demands it. The separator goes only before the first fraction digit actually written.
    if (fraction > available && fraction > layout_.minFraction) return;
    if (!wroteSeparator_) {
      *out_ += settings_.DecimalSeparator;
      wroteSeparator_ = true;
    }
    *out_ += DigitAt(1 - fraction);
  }

  std::size_t WriteExponent(std::size_t i) {
    *out_ += s_[i];
    const bool always = s_[i + 1] == '+';
    i += 2;
    int width = 0;
    while (i < s_.size() && s_[i] == '0') ++i, ++width;
    // A negative exponent always shows its sign; a positive one shows it only under E+. Zeros pad
    // the digits to the mask's width.
    if (exponent_ < 0)
      *out_ += '-';
    else if (always)
      *out_ += '+';
    std::string digits = std::to_string(std::abs(exponent_));
    if (int(digits.size()) < width) digits.insert(0, std::size_t(width) - digits.size(), '0');
    *out_ += digits;
    return i;
  }

  std::string_view s_;
  const Layout& layout_;
  const DecimalNumber& number_;
  int point_;
  int integerDigits_;
  int exponent_;
  const TFormatSettings& settings_;
  std::string* out_ = nullptr;
  bool wroteSeparator_ = false;
};

std::string NotANumberText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FloatToStr(double value, const TFormatSettings& settings) {
  if (!std::isfinite(value)) return NotANumberText(value);
  DecimalNumber number = ToDecimal(value);
  RoundToSignificant(number, kGeneralPrecision);
  if (number.IsZero()) return "0";
  std::string out = number.Negative ? "-" : "";
  const std::string& d = number.Digits;
  // Exponent above 15 means 10^15 or more, and below -3 means under 0.0001. Digits 15 with
  // Exponent 21 write 1.5E20, and digits 1 with Exponent -4 write 1E-5.
  if (number.Exponent > kGeneralPrecision || number.Exponent < -3) {
    out += d[0];
    if (d.size() > 1) {
      out += settings.DecimalSeparator;
      out.append(d, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(number.Exponent - 1);
    return out;
  }
  if (number.Exponent <= 0) {
    out += '0';
    out += settings.DecimalSeparator;
    out.append(std::size_t(-number.Exponent), '0');
    out += d;
    return out;
  }
  const std::size_t whole = std::size_t(number.Exponent);
  out.append(d, 0, std::min(whole, d.size()));
  if (whole > d.size()) out.append(whole - d.size(), '0');
  if (d.size() > whole) {
    out += settings.DecimalSeparator;
    out.append(d, whole, std::string::npos);
  }
  return out;
}

std::string FormatFloat(const std::string& format, double value, const TFormatSettings& settings) {
  if (!std::isfinite(value)) return NotANumberText(value);
  if (format.empty()) return FloatToStr(value, settings);
  const std::vector<std::string_view> sections = SplitSections(format);
  auto usable = [&](std::size_t index) {
    return index < sections.size() && !sections[index].empty() ? index : 0;
  };
  const std::size_t zeroSection = usable(2);
  // -0.0 is neither above nor below 0, so it takes the zero section.
  std::size_t chosen = value > 0 ? 0 : value < 0 ? usable(1) : zeroSection;

  DecimalNumber number = ToDecimal(std::fabs(value));
  Layout layout = Scan(sections[chosen]);
  // A scientific section keeps as many significant digits as it has placeholders; a fixed one
  // rounds at its fraction places. Rounding the absolute value makes it half away from zero.
  if (layout.scientific)
    RoundToSignificant(number, layout.placeholders);
  else
    RoundToDecimals(number, layout.FractionPlaces());
  // A number that rounds to zero, such as -0.001 under 0.00, moves to the zero section, which is
  // scanned anew. That zero then gets no sign.
  if (number.IsZero() && chosen != zeroSection) {
    chosen = zeroSection;
    layout = Scan(sections[chosen]);
  }
  if (!layout.scientific && number.Exponent > kMostFixedDigits) return FloatToStr(value, settings);

  std::string out;
  // The sign is written only when the first section is writing a negative number.
  if (value < 0 && chosen == 0 && !number.IsZero()) out += '-';
  int point = number.Exponent;
  int exponent = 0;
  if (layout.scientific) {
    point = layout.decimalIndex;
    // Example: 12345 under 0.00E+00 keeps digits 123 with Exponent 5. One integer placeholder puts
    // the point after the first digit, and the exponent is 5 - 1 = 4, giving 1.23E+04.
    exponent = number.IsZero() ? 0 : number.Exponent - layout.decimalIndex;
  }
  SectionWriter(sections[chosen], layout, number, point, exponent, settings).WriteTo(out);
  return out;
}

}  // namespace vc

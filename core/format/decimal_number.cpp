/*
 * Turns a finite double into its shortest decimal digits and rounds them half away from zero,
 * either at a place after the point or at a count of significant digits. Both roundings end in
 * KeepDigits, which cuts, carries and trims, so Digits never ends in 0 and zero has Exponent 0.
 */
#include "core/format/decimal_number.h"

#include <charconv>
#include <cstdlib>

namespace vc {

namespace {

void TrimTrailingZeros(DecimalNumber& number) {
  while (!number.Digits.empty() && number.Digits.back() == '0') number.Digits.pop_back();
  if (number.Digits.empty()) number.Exponent = 0;
}

// Keeps the first `keep` digits, rounding up when the next one is 5 or more.
void KeepDigits(DecimalNumber& number, int keep) {
  if (keep >= int(number.Digits.size())) return;
  // A cut before the first digit leaves zero: 0.0009 to two decimals has keep -1 and gives 0.
  if (keep < 0) {
    number.Digits.clear();
    number.Exponent = 0;
    return;
  }
  const bool up = number.Digits[std::size_t(keep)] >= '5';
  number.Digits.resize(std::size_t(keep));
  if (up) {
    // Example: 0.9996 (digits 9996, Exponent 0) kept to three carries through every 9 and ends as
    // digits 1 with Exponent 1, which is 1.
    int i = keep - 1;
    for (; i >= 0 && number.Digits[std::size_t(i)] == '9'; --i) number.Digits[std::size_t(i)] = '0';
    if (i >= 0) {
      ++number.Digits[std::size_t(i)];
    } else {  // 999 became 1000
      number.Digits.insert(number.Digits.begin(), '1');
      ++number.Exponent;
    }
  }
  TrimTrailingZeros(number);
}

}  // namespace

DecimalNumber ToDecimal(double value) {
  DecimalNumber number;
  // -0.0 compares equal to 0, so it comes back unsigned.
  if (value == 0) return number;
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  std::string scientific(text, result.ptr);
  std::size_t at = 0;
  if (scientific[at] == '-') {
    number.Negative = true;
    ++at;
  }
  const std::size_t e = scientific.find('e');
  for (std::size_t i = at; i < e; ++i)
    if (scientific[i] != '.') number.Digits += scientific[i];
  // 2675.0 is written as 2.675e+03, which gives digits 2675 and Exponent 3 + 1 = 4, because
  // Exponent counts digits before the point.
  number.Exponent = std::atoi(scientific.c_str() + e + 1) + 1;
  TrimTrailingZeros(number);
  return number;
}

void RoundToDecimals(DecimalNumber& number, int decimals) {
  // A digit beyond the first one that rounding reaches counts: 0.5 rounded
  // to no decimals is 1.
  const int keep = number.Exponent + decimals;
  if (keep == 0 && !number.Digits.empty()) {
    const bool up = number.Digits[0] >= '5';
    number.Digits = up ? "1" : "";
    number.Exponent = up ? number.Exponent + 1 : 0;
    return;
  }
  KeepDigits(number, keep);
}

void RoundToSignificant(DecimalNumber& number, int digits) {
  KeepDigits(number, digits < 1 ? 1 : digits);
}

}  // namespace vc

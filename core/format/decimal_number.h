#pragma once
// A number as decimal digits, the form in which numbers are formatted: the
// value is 0.d1d2d3... times 10 to the power of Exponent. Built from the
// shortest decimal text that reads back as the same double, so that a
// number written as 2,675 rounds as 2,675 and not as the binary value
// just below it.
#include <string>

namespace vc {

struct DecimalNumber {
  bool Negative = false;
  std::string Digits;  // no leading or trailing zeros; empty for zero
  int Exponent = 0;    // digits before the decimal point (may be 0 or below)
  bool IsZero() const { return Digits.empty(); }
};

// value must be finite.
DecimalNumber ToDecimal(double value);
// Rounds half away from zero to `decimals` digits after the decimal point.
void RoundToDecimals(DecimalNumber& number, int decimals);
// Rounds half away from zero to `digits` significant digits (at least 1).
void RoundToSignificant(DecimalNumber& number, int digits);

}  // namespace vc

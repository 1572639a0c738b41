#pragma once
// Numbers as text through a format mask, as the host's run-time library
// writes them (FormatFloat), and the mask-free general form (FloatToStr).
//
// A mask has up to three sections separated by ';': for positive numbers,
// for negative ones (written without their sign) and for zero. A missing
// or empty section falls back to the first, which then writes a negative
// number with a leading '-'. A number that rounds to zero under its
// section is written by the zero section, without a sign. Within a
// section:
//   0   a digit, or 0 where the number has none
//   #   a digit where the number has one
//   .   the place of the decimal separator (the first one counts); the
//       separator is written only before a written fraction digit
//   ,   anywhere: group the integer digits in thousands
//   E+ E- e+ e-   scientific notation; the zeros after the sign give the
//       exponent's least number of digits; '+' always writes the sign
//   "…" '…'   literal text
// Any other character is written as it is. Digits beyond the integer
// placeholders are all written at the first one; rounding is half away
// from zero on the number's shortest decimal form. A number of more than
// 18 integer digits, and any number under an empty mask, is written in the
// general form. Output grows only with the mask's length.
#include <string>

#include "core/platform/format_settings.h"

namespace vc {

std::string FormatFloat(const std::string& format, double value, const TFormatSettings& settings);
// Up to 15 significant digits, no trailing zeros; scientific ("1,5E20",
// "1E-5") below 0.0001 and from 10^15 on. "NAN", "INF" and "-INF" for the
// values that are no numbers.
std::string FloatToStr(double value, const TFormatSettings& settings);

}  // namespace vc

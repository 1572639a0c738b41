#pragma once
// Numbers as the host writes them into its context keys.
#include <string>

namespace vc {

// A signed integer as the system reads one (decimal, "$"/"0x" hex); 0 when
// the text is not one.
int StrToIntDef0(const std::string& text);
// A decimal number in the system's number format: optional blanks, sign,
// digits with the given decimal separator, optional exponent. False when
// the text is not such a number.
bool TryParseSystemFloat(const std::string& text, char decimalSeparator, double& value);

}  // namespace vc

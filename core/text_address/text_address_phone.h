#pragma once
// Phone numbers in a piece of a line: the label before a number decides its
// kind; an unlabelled German mobile number is a mobile, any other
// unlabelled number a telephone. Register, tax and bank lines, dates,
// opening hours and postal codes give none.
#include <string>
#include <vector>

#include "core/text_address/text_address_chars.h"
#include "core/text_address/text_address_tables.h"

namespace vc::textaddr {

struct FoundPhone {
  PhoneKind kind = PhoneKind::Telephone;
  Range number;  // as written, without its label
};

// The numbers of `segment` (a line or a piece of one between "|" and the
// like), in their order. `pending` is the kind a label alone on the line
// before gave ("Telefon:" above its number); it applies to a number at the
// segment's start.
void FindPhones(const std::string& text, Range segment, const PhoneKind* pending,
                std::vector<FoundPhone>& out);

// The kind of the label that is all the segment holds ("Telefon:"), or
// nullptr.
const PhoneLabel* LoneLabel(const std::string& text, Range segment);

}  // namespace vc::textaddr

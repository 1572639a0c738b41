#pragma once
// Where an address is: the postal code with its locality, the street with
// its house number, and the post box. Each is read from a part of a line
// (the line split at "|", "·" and commas).
#include <string>

#include "core/text_address/text_address_chars.h"

namespace vc::textaddr {

struct FoundPostal {
  Range code;       // the digits only: "D-12345" gives "12345"
  Range locality;   // as written, without a country after it
  Range whole;      // from the country prefix or code to the locality's end
};

// A German five-digit or an Austrian or Swiss four-digit code, with a
// country prefix or none, followed by a locality: at the part's start, or
// after a house number ("Hauptstr. 5 12345 Berlin").
bool FindPostal(const std::string& text, Range part, FoundPostal& found);

// Street and house number as written ("Musterstraße 12a", "Am Ring 3-5").
// A name without a street word counts only when `postalFollows` (the part
// or line after it holds the postal code): "Anger 46".
bool FindStreet(const std::string& text, Range part, bool postalFollows, Range& street);

// "Postfach 12 34 56" and its kin, as written.
bool FindPostBox(const std::string& text, Range part, Range& box);

// A house number: "12", "12a", "3-5", "12/14".
bool IsHouseNumber(std::string_view word);

}  // namespace vc::textaddr

#pragma once
// The rules that place a card's content lines into the host's address lines.
#include <string>
#include <string_view>
#include <vector>

#include "core/vcard/vcard_reader.h"

namespace vc {

// The fixed lines of the address record that a card fills.
enum AddressLine {
  kLineMarker = 0,
  kLineHonorificPrefix = 2,
  kLineStreet = 5,
  kLinePostalCode = 6,
  kLineLocality = 7,
  kLineAdditionalNames = 9,
  kLineGivenName = 10,
  kLineFamilyName = 11,
  kLineOrganisation = 12,
};

// True for the properties the rules take: N, FN, ORG, TEL, EMAIL, ADR (any
// letter case).
bool IsImportedProperty(std::string_view name);

// Exactly 44 lines: line 0 "2"; from N (family, given, additional names,
// honorific prefix) lines 11, 10, 9, 2; from ADR (street, locality, postal
// code) lines 5, 7, 6; the whole ORG value in line 12. A later line of a kind
// replaces an earlier one. When no N gives a name piece (no N, or only
// empty pieces as in "N:;;;;"), FN goes into line 11. TEL (to Fax
// when its parameters hold FAX, else to Mobile when they hold CELL), EMAIL:
// collected with AppendDistinct and placed at 13 + target in the order fax,
// telephone, e-mail, mobile, so the later kind wins a shared target; a target
// outside 0..19 places nothing. A kind whose collected text has reached 4096
// characters takes no further values. Quoted-printable values are decoded
// first.
std::vector<std::string> AddressLinesFromCardLines(const std::vector<std::string>& cardLines,
                                                   const ContactTargets& targets);

}  // namespace vc

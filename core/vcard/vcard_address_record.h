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

// No address line is longer: far beyond any name, street or list of
// numbers, and 44 such lines leave the host's 1,000,000-byte map to the
// order lines (a 900 KB organisation name made the commit fail as if the
// order were too large).
constexpr std::size_t kMaxAddressLineLength = 1024;

// True for the properties the rules take: N, FN, ORG, TEL, EMAIL, ADR (any
// letter case).
bool IsImportedProperty(std::string_view name);

// Exactly 44 lines: line 0 "2"; from N (family, given, additional names,
// honorific prefix) lines 11, 10, 9, 2; from ADR (street, locality, postal
// code) lines 5, 7, 6; the whole ORG value in line 12. A later line of a kind
// replaces an earlier one. When no N gives a name piece (no N, or only
// empty pieces as in "N:;;;;"), FN goes into line 11. TEL (to Fax
// when its parameters hold FAX, else to Mobile when they hold CELL; a tel:
// URI without its scheme, its extension behind a "-" as in
// "+49-221-12345-67", its other parameters left out), EMAIL: each
// collected with AppendDistinct (a value is left out only when it equals a
// whole value collected before) and placed at 13 + target in the order fax,
// telephone, e-mail, mobile, so the later kind wins a shared target; a target
// outside 0..19 places nothing. A collected text takes no value that would
// carry it past kMaxAddressLineLength, and every line is cut there. An N,
// ORG or FN whose pieces are all empty, and an ADR whose street, locality
// and postal code are empty, change nothing. An ADR marked as preferred
// (PREF=n, the lowest n first; TYPE=PREF or a bare PREF rank as 1) wins
// over the others; among equals the later one wins. The lines come decoded
// (CardFileText::ForEachCard).
std::vector<std::string> AddressLinesFromCardLines(const std::vector<std::string>& cardLines,
                                                   const ContactTargets& targets);

// What those rules take from a card before the lines are laid out: each
// text as its address line gets it (FN already in the family name where N
// names nobody, everything cut at kMaxAddressLineLength). The chooser lists
// cards from it without laying out 44 lines per card.
struct CardRecord {
  std::string honorificPrefix, additionalNames, givenName, familyName;
  std::string organisation;
  std::string street, postalCode, locality;
  // Collected only for the kinds `targets` places.
  std::string fax, telephone, email, mobile;
};
CardRecord CardRecordFromCardLines(const std::vector<std::string>& cardLines,
                                   const ContactTargets& targets);

// The 44 address lines of a record, laid out as AddressLinesFromCardLines
// says (the contact kinds placed fax, telephone, e-mail, mobile), every line
// cut at kMaxAddressLineLength. The address from text is laid out so too.
std::vector<std::string> AddressLinesFromCardRecord(CardRecord record, const ContactTargets& targets);

}  // namespace vc

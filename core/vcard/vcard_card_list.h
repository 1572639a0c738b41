#pragma once
// The cards of a file, listed so that a person can pick one: an address
// book export holds hundreds of them.
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// What tells one card from another, in the ANSI code page, each on one line.
struct CardSummary {
  // From N ("Family, Given Additional"), else FN, else ORG; empty when the
  // card has none of them.
  std::string name;
  // The address on one line ("Street, Postal code Locality"), else the
  // organisation unless the name is already taken from it.
  std::string detail;
  // Without empty pieces at its end.
  std::string organisation;
  std::string locality;

  bool operator==(const CardSummary& o) const {
    return name == o.name && detail == o.detail && organisation == o.organisation &&
           locality == o.locality;
  }
};

// Every card of the file in one pass, in file order, as ReadVCardAddressLines
// reads the card of the same index. A text without BEGIN:VCARD is one card
// when it holds a line the import takes; an empty file lists no card.
// Throws vc::Error when the file cannot be opened or read. Writes nothing.
std::vector<CardSummary> ListVCards(const std::string& fileName);
// The same from the bytes of a card file. Never throws on bad bytes.
std::vector<CardSummary> ListVCardsFromBytes(std::string_view bytes);

// The summary of a card from the 44 address lines its import gives.
CardSummary SummarizeAddressLines(const std::vector<std::string>& addressLines);

}  // namespace vc

#include "core/vcard/vcard_card_list.h"

#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_card_text.h"

namespace vc {

namespace {

// "first<outer>second<inner>third" without the separators of empty texts:
// "Family, Given Additional", "Street, Postal code Locality". Built in one
// allocation: the chooser makes two such texts of every card of a book.
std::string Joined(std::string_view first, std::string_view outer, std::string_view second,
                   std::string_view inner, std::string_view third) {
  std::string joined;
  joined.reserve(first.size() + outer.size() + second.size() + inner.size() + third.size());
  joined.append(first);
  if (!second.empty() || !third.empty()) {
    if (!joined.empty()) joined.append(outer);
    joined.append(second);
    if (!second.empty() && !third.empty()) joined.append(inner);
    joined.append(third);
  }
  return joined;
}

// The organisation keeps its pieces, but not the empty ones at its end
// ("SAP;" as many exports write it).
std::string WithoutEmptyLastPieces(std::string organisation) {
  while (!organisation.empty() && (organisation.back() == ';' || organisation.back() == ' '))
    organisation.pop_back();
  return organisation;
}

// The summary from the texts of the address lines it shows; the two taken
// by value go into it as they are.
CardSummary Summarize(const std::string& familyName, const std::string& givenName,
                      const std::string& additionalNames, std::string organisation,
                      const std::string& street, const std::string& postalCode,
                      std::string locality) {
  CardSummary card;
  // The import puts FN into the family name's line when N names nobody.
  card.name = Joined(familyName, ", ", givenName, " ", additionalNames);
  card.detail = Joined(street, ", ", postalCode, " ", locality);
  card.organisation = WithoutEmptyLastPieces(std::move(organisation));
  card.locality = std::move(locality);
  const bool namedByOrganisation = card.name.empty();
  if (namedByOrganisation) card.name = card.organisation;
  if (card.detail.empty() && !namedByOrganisation) card.detail = card.organisation;
  return card;
}

std::vector<CardSummary> Summaries(const CardFileText& text) {
  std::vector<CardSummary> cards;
  // No contact value is placed: the summary reads none.
  const ContactTargets none;
  text.ForEachCard([&](std::vector<std::string>&& cardLines) {
    CardRecord record = CardRecordFromCardLines(cardLines, none);
    cards.push_back(Summarize(record.familyName, record.givenName, record.additionalNames,
                              std::move(record.organisation), record.street, record.postalCode,
                              std::move(record.locality)));
    return true;
  });
  return cards;
}

}  // namespace

CardSummary SummarizeAddressLines(const std::vector<std::string>& addressLines) {
  if (addressLines.size() <= std::size_t(kLineOrganisation)) return CardSummary();
  auto line = [&addressLines](AddressLine l) -> const std::string& {
    return addressLines[std::size_t(l)];
  };
  return Summarize(line(kLineFamilyName), line(kLineGivenName), line(kLineAdditionalNames),
                   line(kLineOrganisation), line(kLineStreet), line(kLinePostalCode),
                   line(kLineLocality));
}

std::vector<CardSummary> ListVCardsFromBytes(std::string_view bytes) {
  return Summaries(CardFileText(bytes));
}

std::vector<CardSummary> ListVCards(const std::string& fileName) {
  const std::string bytes = ReadCardFile(fileName);
  return Summaries(CardFileText(bytes));
}

}  // namespace vc

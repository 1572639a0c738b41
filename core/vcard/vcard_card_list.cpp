#include "core/vcard/vcard_card_list.h"

#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_card_text.h"

namespace vc {

namespace {

// The non-empty parts joined by the separator.
std::string JoinNonEmpty(std::initializer_list<const std::string*> parts, const char* separator) {
  std::string joined;
  for (const std::string* part : parts) {
    if (part->empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += *part;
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

std::vector<CardSummary> Summaries(const CardFileText& text) {
  std::vector<CardSummary> cards;
  // No contact value is placed: the summary reads none.
  const ContactTargets none;
  text.ForEachCard([&](std::vector<std::string>&& cardLines) {
    cards.push_back(SummarizeAddressLines(AddressLinesFromCardLines(cardLines, none)));
    return true;
  });
  return cards;
}

}  // namespace

CardSummary SummarizeAddressLines(const std::vector<std::string>& addressLines) {
  CardSummary card;
  if (addressLines.size() <= std::size_t(kLineOrganisation)) return card;
  auto line = [&addressLines](AddressLine l) -> const std::string& {
    return addressLines[std::size_t(l)];
  };
  const std::string given = JoinNonEmpty({&line(kLineGivenName), &line(kLineAdditionalNames)}, " ");
  // The import puts FN into the family name's line when N names nobody.
  card.name = JoinNonEmpty({&line(kLineFamilyName), &given}, ", ");
  card.organisation = WithoutEmptyLastPieces(line(kLineOrganisation));
  card.locality = line(kLineLocality);
  const bool namedByOrganisation = card.name.empty();
  if (namedByOrganisation) card.name = card.organisation;
  const std::string town = JoinNonEmpty({&line(kLinePostalCode), &line(kLineLocality)}, " ");
  card.detail = JoinNonEmpty({&line(kLineStreet), &town}, ", ");
  if (card.detail.empty() && !namedByOrganisation) card.detail = card.organisation;
  return card;
}

std::vector<CardSummary> ListVCardsFromBytes(std::string_view bytes) {
  return Summaries(CardFileText(bytes));
}

std::vector<CardSummary> ListVCards(const std::string& fileName) {
  const std::string bytes = ReadCardFile(fileName);
  return Summaries(CardFileText(bytes));
}

}  // namespace vc

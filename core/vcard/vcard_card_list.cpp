#include "core/vcard/vcard_card_list.h"

#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_card_text.h"

namespace vc {

namespace {

// Joins the non-empty texts by the separator, one at a time.
void AppendNonEmpty(std::string& joined, const std::string& text, std::string_view separator) {
  if (text.empty()) return;
  if (!joined.empty()) joined += separator;
  joined += text;
}

// The organisation keeps its pieces, but not the empty ones at its end
// ("SAP;" as many exports write it).
std::string WithoutEmptyLastPieces(const std::string& organisation) {
  std::size_t size = organisation.size();
  while (size > 0 && (organisation[size - 1] == ';' || organisation[size - 1] == ' ')) --size;
  return organisation.substr(0, size);
}

// The summary from the texts of the address lines it shows.
CardSummary Summarize(const std::string& familyName, const std::string& givenName,
                      const std::string& additionalNames, const std::string& organisation,
                      const std::string& street, const std::string& postalCode,
                      const std::string& locality) {
  CardSummary card;
  std::string given;
  AppendNonEmpty(given, givenName, " ");
  AppendNonEmpty(given, additionalNames, " ");
  // The import puts FN into the family name's line when N names nobody.
  AppendNonEmpty(card.name, familyName, ", ");
  AppendNonEmpty(card.name, given, ", ");
  card.organisation = WithoutEmptyLastPieces(organisation);
  card.locality = locality;
  const bool namedByOrganisation = card.name.empty();
  if (namedByOrganisation) card.name = card.organisation;
  std::string town;
  AppendNonEmpty(town, postalCode, " ");
  AppendNonEmpty(town, locality, " ");
  AppendNonEmpty(card.detail, street, ", ");
  AppendNonEmpty(card.detail, town, ", ");
  if (card.detail.empty() && !namedByOrganisation) card.detail = card.organisation;
  return card;
}

std::vector<CardSummary> Summaries(const CardFileText& text) {
  std::vector<CardSummary> cards;
  // No contact value is placed: the summary reads none.
  const ContactTargets none;
  text.ForEachCard([&](std::vector<std::string>&& cardLines) {
    const CardRecord record = CardRecordFromCardLines(cardLines, none);
    cards.push_back(Summarize(record.familyName, record.givenName, record.additionalNames,
                              record.organisation, record.street, record.postalCode,
                              record.locality));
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

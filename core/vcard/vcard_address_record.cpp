#include "core/vcard/vcard_address_record.h"

#include <array>

#include "core/vcard/vcard_append_distinct.h"
#include "core/vcard/vcard_property.h"
#include "core/vcard/vcard_value.h"

namespace vc {

namespace {

// An ADR that marks no preference ranks below every one that does.
constexpr unsigned kNotPreferred = ~0u;

template <std::size_t N>
bool AllEmpty(const std::array<std::string, N>& pieces) {
  for (const std::string& piece : pieces)
    if (!piece.empty()) return false;
  return true;
}

// Where a card marks an address as preferred: "PREF=1" (vCard 4: the lowest
// value is the most preferred), "TYPE=WORK,PREF", "type=pref", or a bare
// "PREF" (vCard 2.1). A preference without a number ranks as 1.
unsigned PreferenceRank(std::string_view parameters) {
  unsigned best = kNotPreferred;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i <= parameters.size(); ++i) {
    if (i < parameters.size() && parameters[i] == '"') quoted = !quoted;
    if (i < parameters.size() && (parameters[i] != ';' || quoted)) continue;
    std::string_view parameter = parameters.substr(start, i - start);
    start = i + 1;
    const std::size_t equals = parameter.find('=');
    if (equals != std::string_view::npos && EqualsUpper(parameter.substr(0, equals), "PREF")) {
      unsigned rank = 0;
      for (char c : parameter.substr(equals + 1)) {
        if (c < '0' || c > '9' || rank > 1000) break;
        rank = rank * 10 + unsigned(c - '0');
      }
      if (rank < best) best = rank == 0 ? 1 : rank;
      continue;
    }
    // TYPE=WORK,PREF, TYPE="work,pref", bare PREF or WORK,PREF.
    std::string_view types = equals == std::string_view::npos ? parameter : parameter.substr(equals + 1);
    std::size_t from = 0;
    for (std::size_t j = 0; j <= types.size(); ++j) {
      if (j < types.size() && types[j] != ',') continue;
      std::string_view type = types.substr(from, j - from);
      from = j + 1;
      while (!type.empty() && (type.front() == '"' || type.front() == ' ')) type.remove_prefix(1);
      while (!type.empty() && (type.back() == '"' || type.back() == ' ')) type.remove_suffix(1);
      if (EqualsUpper(type, "PREF") && best > 1) best = 1;
    }
  }
  return best;
}

// The pieces at `taken` of a structured value, each ready for an address
// line ("" where the value has fewer pieces); the others are not looked at.
template <std::size_t N>
std::array<std::string, N> PiecesAt(std::string_view value, const std::array<std::size_t, N>& taken) {
  std::array<std::string, N> texts;
  std::size_t index = 0;
  ForEachStructuredPiece(value, [&](std::string_view piece) {
    for (std::size_t k = 0; k < N; ++k)
      if (taken[k] == index) texts[k] = AddressLineText(piece);
    ++index;
  });
  return texts;
}

// A vCard 4 number comes as a tel: URI ("tel:+49-221-12345;ext=67"). Its
// extension is written as a German reader writes a Durchwahl,
// "+49-221-12345-67"; its other parameters (phone-context, isub) are no part
// of the number and go. A number without the scheme stays as it is.
std::string NumberFromTelValue(std::string number) {
  if (number.size() < 4 || !EqualsUpper(std::string_view(number).substr(0, 4), "TEL:"))
    return number;
  const std::string_view uri = std::string_view(number).substr(4);
  const std::size_t parametersStart = uri.find(';');
  std::string dialled(uri.substr(0, parametersStart));
  std::string_view extension;
  if (parametersStart != std::string_view::npos) {
    std::string_view parameters = uri.substr(parametersStart + 1);
    while (extension.empty() && !parameters.empty()) {
      const std::size_t end = parameters.find(';');
      const std::string_view parameter = parameters.substr(0, end);
      parameters = end == std::string_view::npos ? std::string_view() : parameters.substr(end + 1);
      if (parameter.size() > 4 && EqualsUpper(parameter.substr(0, 4), "EXT="))
        extension = parameter.substr(4);
    }
  }
  if (!extension.empty() && !dialled.empty()) {
    dialled += '-';
    dialled.append(extension);
  }
  return dialled;
}

void Collect(const std::string& value, std::string& collected) {
  AppendDistinctWithin(value, collected, kMaxAddressLineLength);
}

// The stored choice comes from a settings file a user may have edited.
bool IsPlaced(int target) { return target >= 0 && target < kTargetLineCount; }

void PlaceContact(std::vector<std::string>& lines, int target, const std::string& text) {
  if (IsPlaced(target)) lines[std::size_t(kFirstTargetLine + target)] = text;
}

}  // namespace

bool IsImportedProperty(std::string_view name) {
  // Asked of every content line: most names (PHOTO, VERSION, NOTE ...) are
  // of another length.
  if (name.empty() || name.size() > 5) return false;
  return EqualsUpper(name, "N") || EqualsUpper(name, "FN") || EqualsUpper(name, "ORG") ||
         EqualsUpper(name, "TEL") || EqualsUpper(name, "EMAIL") || EqualsUpper(name, "ADR");
}

CardRecord CardRecordFromCardLines(const std::vector<std::string>& cardLines,
                                   const ContactTargets& targets) {
  CardRecord record;
  std::string formattedName;
  unsigned addressRank = kNotPreferred;

  // Listing cards places no contact value: their lines are not collected.
  const bool placesTelephones =
      IsPlaced(targets.telephone) || IsPlaced(targets.mobile) || IsPlaced(targets.fax);
  const bool placesEmail = IsPlaced(targets.email);

  for (const std::string& cardLine : cardLines) {
    const CardProperty property = ParseCardProperty(cardLine);
    const std::string_view value = property.value;
    // A property whose pieces are all empty changes nothing an earlier line
    // set: PDAs write an empty ADR for every unused kind of address.
    if (EqualsUpper(property.name, "N")) {
      // Family, given, additional names and the honorific prefix.
      std::array<std::string, 4> name = PiecesAt<4>(value, {0, 1, 2, 3});
      if (AllEmpty(name)) continue;
      record.honorificPrefix = std::move(name[3]);
      record.additionalNames = std::move(name[2]);
      record.familyName = std::move(name[0]);
      record.givenName = std::move(name[1]);
    } else if (EqualsUpper(property.name, "FN")) {
      std::string text = AddressLineText(value);
      if (!text.empty()) formattedName = std::move(text);
    } else if (EqualsUpper(property.name, "ORG")) {
      std::string text = AddressLineText(value);
      // "ORG:;" is as empty as "ORG:".
      if (text.find_first_not_of("; ") != std::string::npos) record.organisation = std::move(text);
    } else if (EqualsUpper(property.name, "TEL")) {
      if (!placesTelephones) continue;
      const std::string number = NumberFromTelValue(AddressLineText(value));
      if (ParametersContain(property.parameters, "FAX"))
        Collect(number, record.fax);
      else if (ParametersContain(property.parameters, "CELL"))
        Collect(number, record.mobile);
      else
        Collect(number, record.telephone);
    } else if (EqualsUpper(property.name, "EMAIL")) {
      if (!placesEmail) continue;
      Collect(AddressLineText(value), record.email);
    } else if (EqualsUpper(property.name, "ADR")) {
      // Street, locality and postal code: only the pieces the record takes
      // count, so an address of nothing but a country would not wipe them.
      std::array<std::string, 3> address = PiecesAt<3>(value, {2, 3, 5});
      if (AllEmpty(address)) continue;
      // A preferred address wins over later ones; among equals the later
      // one wins.
      const unsigned rank = PreferenceRank(property.parameters);
      if (rank > addressRank) continue;
      addressRank = rank;
      record.street = std::move(address[0]);
      record.locality = std::move(address[1]);
      record.postalCode = std::move(address[2]);
    }
  }
  // Cards that name a person only by FN (some phones, some CRMs, and
  // exports that write "N:;;;;") would otherwise arrive without a name.
  if (record.familyName.empty() && record.givenName.empty() && record.additionalNames.empty() &&
      record.honorificPrefix.empty())
    record.familyName = std::move(formattedName);

  for (std::string* text :
       {&record.honorificPrefix, &record.additionalNames, &record.givenName, &record.familyName,
        &record.organisation, &record.street, &record.postalCode, &record.locality, &record.fax,
        &record.telephone, &record.email, &record.mobile})
    if (text->size() > kMaxAddressLineLength) text->resize(kMaxAddressLineLength);
  return record;
}

std::vector<std::string> AddressLinesFromCardLines(const std::vector<std::string>& cardLines,
                                                   const ContactTargets& targets) {
  return AddressLinesFromCardRecord(CardRecordFromCardLines(cardLines, targets), targets);
}

std::vector<std::string> AddressLinesFromCardRecord(CardRecord record, const ContactTargets& targets) {
  std::vector<std::string> lines(kAddressLineCount);
  lines[kLineMarker] = "2";
  lines[kLineHonorificPrefix] = std::move(record.honorificPrefix);
  lines[kLineAdditionalNames] = std::move(record.additionalNames);
  lines[kLineGivenName] = std::move(record.givenName);
  lines[kLineFamilyName] = std::move(record.familyName);
  lines[kLineOrganisation] = std::move(record.organisation);
  lines[kLineStreet] = std::move(record.street);
  lines[kLinePostalCode] = std::move(record.postalCode);
  lines[kLineLocality] = std::move(record.locality);
  // In this order, so that the later kind wins a target two kinds share.
  PlaceContact(lines, targets.fax, record.fax);
  PlaceContact(lines, targets.telephone, record.telephone);
  PlaceContact(lines, targets.email, record.email);
  PlaceContact(lines, targets.mobile, record.mobile);
  for (std::string& line : lines)
    if (line.size() > kMaxAddressLineLength) line.resize(kMaxAddressLineLength);
  return lines;
}

}  // namespace vc

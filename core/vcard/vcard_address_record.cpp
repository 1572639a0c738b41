#include "core/vcard/vcard_address_record.h"

#include "core/vcard/vcard_append_distinct.h"
#include "core/vcard/vcard_property.h"
#include "core/vcard/vcard_quoted_printable.h"
#include "core/vcard/vcard_value.h"

namespace vc {

namespace {

constexpr int kTargetCount = 20;
constexpr int kFirstTargetLine = 13;
// Far beyond any real card. Each value is searched for in the collected text,
// so without a limit a file of nothing but TEL lines took minutes per MB.
constexpr std::size_t kMaxCollectedLength = 4096;

// Pieces of a structured value, at least `count` of them, each ready for an
// address line.
std::vector<std::string> Pieces(const std::string& value, std::size_t count) {
  std::vector<std::string> pieces = SplitStructuredValue(value);
  if (pieces.size() < count) pieces.resize(count);
  for (std::string& piece : pieces) piece = AddressLineText(piece);
  return pieces;
}

std::string WithoutTelScheme(std::string number) {
  if (number.size() >= 4 && EqualsUpper(std::string_view(number).substr(0, 4), "TEL:"))
    number.erase(0, 4);
  return number;
}

void Collect(const std::string& value, std::string& collected) {
  if (collected.size() < kMaxCollectedLength) AppendDistinct(value, collected);
}

void PlaceContact(std::vector<std::string>& lines, int target, const std::string& text) {
  // The stored choice comes from a settings file a user may have edited.
  if (target >= 0 && target < kTargetCount) lines[std::size_t(kFirstTargetLine + target)] = text;
}

}  // namespace

bool IsImportedProperty(std::string_view name) {
  return EqualsUpper(name, "N") || EqualsUpper(name, "FN") || EqualsUpper(name, "ORG") ||
         EqualsUpper(name, "TEL") || EqualsUpper(name, "EMAIL") || EqualsUpper(name, "ADR");
}

std::vector<std::string> AddressLinesFromCardLines(const std::vector<std::string>& cardLines,
                                                   const ContactTargets& targets) {
  std::vector<std::string> lines(kAddressLineCount);
  lines[kLineMarker] = "2";
  std::string telephone, mobile, fax, email;
  std::string formattedName;

  for (const std::string& cardLine : cardLines) {
    const std::string decoded = DecodeQuotedPrintableLine(cardLine);
    const CardProperty property = ParseCardProperty(decoded);
    const std::string value(property.value);
    if (EqualsUpper(property.name, "N")) {
      const std::vector<std::string> name = Pieces(value, 4);
      lines[kLineHonorificPrefix] = name[3];
      lines[kLineAdditionalNames] = name[2];
      lines[kLineFamilyName] = name[0];
      lines[kLineGivenName] = name[1];
    } else if (EqualsUpper(property.name, "FN")) {
      formattedName = AddressLineText(value);
    } else if (EqualsUpper(property.name, "ORG")) {
      lines[kLineOrganisation] = AddressLineText(value);
    } else if (EqualsUpper(property.name, "TEL")) {
      const std::string number = WithoutTelScheme(AddressLineText(value));
      if (ParametersContain(property.parameters, "FAX"))
        Collect(number, fax);
      else if (ParametersContain(property.parameters, "CELL"))
        Collect(number, mobile);
      else
        Collect(number, telephone);
    } else if (EqualsUpper(property.name, "EMAIL")) {
      Collect(AddressLineText(value), email);
    } else if (EqualsUpper(property.name, "ADR")) {
      const std::vector<std::string> address = Pieces(value, 7);
      lines[kLineLocality] = address[3];
      lines[kLineStreet] = address[2];
      lines[kLinePostalCode] = address[5];
    }
  }
  // Cards that name a person only by FN (some phones, some CRMs, and
  // exports that write "N:;;;;") would otherwise arrive without a name.
  if (lines[kLineFamilyName].empty() && lines[kLineGivenName].empty() &&
      lines[kLineAdditionalNames].empty() && lines[kLineHonorificPrefix].empty())
    lines[kLineFamilyName] = formattedName;

  PlaceContact(lines, targets.fax, fax);
  PlaceContact(lines, targets.telephone, telephone);
  PlaceContact(lines, targets.email, email);
  PlaceContact(lines, targets.mobile, mobile);
  return lines;
}

}  // namespace vc

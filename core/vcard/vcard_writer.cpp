#include "core/vcard/vcard_writer.h"

#include <array>
#include <string_view>

#include "core/base/strings.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_address_record.h"

namespace vc {

namespace {

// RFC 6350 section 3.2: lines SHOULD NOT be longer than 75 octets.
constexpr std::size_t kFoldOctets = 75;
// What a line joins several telephone numbers or addresses with.
constexpr std::string_view kValueJoint = " * ";
constexpr std::size_t kMaxFileStem = 100;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A host line as the import would give it back: no control characters
// (a card's text has no way to carry them; the host's lines hold no line
// breaks), no blanks around it, at most kMaxAddressLineLength bytes.
std::string CleanText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) continue;
    out += c;
  }
  std::size_t begin = 0, end = out.size();
  while (begin < end && IsBlank(out[begin])) ++begin;
  while (end > begin && IsBlank(out[end - 1])) --end;
  out = out.substr(begin, end - begin);
  if (out.size() > kMaxAddressLineLength) {
    out.resize(kMaxAddressLineLength);
    while (!out.empty() && IsBlank(out.back())) out.pop_back();
  }
  return out;
}

std::string LineAt(const std::vector<std::string>& lines, std::size_t index) {
  return index < lines.size() ? CleanText(lines[index]) : std::string();
}

std::string TargetLine(const std::vector<std::string>& lines, int target) {
  if (target < 0 || target >= kTargetLineCount) return std::string();
  return LineAt(lines, std::size_t(kFirstTargetLine + target));
}

// The values a target line joins by " * ", each cleaned, empty ones left out.
std::vector<std::string> JoinedValues(const std::string& line) {
  std::vector<std::string> values;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find(kValueJoint, start);
    if (end == std::string::npos) end = line.size();
    std::string value = CleanText(std::string_view(line).substr(start, end - start));
    if (!value.empty()) values.push_back(std::move(value));
    start = end + kValueJoint.size();
  }
  return values;
}

std::string ToUtf8(const std::string& ansi) {
  return Utf16ToUtf8(CurrentPlatform().AnsiToWide(ansi));
}

// RFC 6350 section 3.4: backslash, comma and semicolon are escaped in text
// and in the pieces of structured values.
std::string Escaped(const std::string& ansi) {
  std::string out;
  out.reserve(ansi.size() + 8);
  for (char c : ansi) {
    if (c == '\\' || c == ',' || c == ';') out += '\\';
    out += c;
  }
  return ToUtf8(out);
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One content line, folded at 75 octets (the blank that starts a
// continuation counts), each fold before the first byte of a character.
void AppendContentLine(std::string& card, std::string_view line) {
  std::size_t room = kFoldOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && IsUtf8Continuation(line[cut])) --cut;
    card.append(line.substr(0, cut));
    card += "\r\n ";
    line.remove_prefix(cut);
    room = kFoldOctets - 1;
  }
  card.append(line);
  card += "\r\n";
}

void AppendProperty(std::string& card, std::string_view nameAndParameters,
                    const std::string& utf8Value) {
  std::string line;
  line.reserve(nameAndParameters.size() + 1 + utf8Value.size());
  line.append(nameAndParameters);
  line += ':';
  line += utf8Value;
  AppendContentLine(card, line);
}

void AppendEach(std::string& card, std::string_view nameAndParameters, const std::string& line) {
  for (const std::string& value : JoinedValues(line))
    AppendProperty(card, nameAndParameters, Escaped(value));
}

std::string JoinNonEmpty(std::initializer_list<const std::string*> pieces, const char* between) {
  std::string out;
  for (const std::string* piece : pieces) {
    if (piece->empty()) continue;
    if (!out.empty()) out += between;
    out += *piece;
  }
  return out;
}

}  // namespace

bool RecordHoldsAddress(const std::vector<std::string>& lines, const ContactTargets& targets) {
  for (std::size_t index : {kLineHonorificPrefix, kLineStreet, kLinePostalCode, kLineLocality,
                            kLineAdditionalNames, kLineGivenName, kLineFamilyName,
                            kLineOrganisation})
    if (!LineAt(lines, index).empty()) return true;
  for (int target : {targets.telephone, targets.mobile, targets.fax, targets.email})
    if (!TargetLine(lines, target).empty()) return true;
  return false;
}

std::string WriteVCard(const std::vector<std::string>& lines, const ContactTargets& targets) {
  const std::string prefix = LineAt(lines, kLineHonorificPrefix);
  const std::string additional = LineAt(lines, kLineAdditionalNames);
  const std::string given = LineAt(lines, kLineGivenName);
  const std::string family = LineAt(lines, kLineFamilyName);
  const std::string organisation = LineAt(lines, kLineOrganisation);
  const std::string street = LineAt(lines, kLineStreet);
  const std::string postalCode = LineAt(lines, kLinePostalCode);
  const std::string locality = LineAt(lines, kLineLocality);

  std::string card;
  card.reserve(256);
  card += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
  AppendProperty(card, "N",
                 Escaped(family) + ';' + Escaped(given) + ';' + Escaped(additional) + ';' +
                     Escaped(prefix) + ';');
  std::string formatted = JoinNonEmpty({&prefix, &given, &additional, &family}, " ");
  if (formatted.empty()) formatted = organisation;
  AppendProperty(card, "FN", Escaped(formatted));
  if (!organisation.empty()) AppendProperty(card, "ORG", Escaped(organisation));
  if (!street.empty() || !locality.empty() || !postalCode.empty())
    AppendProperty(card, "ADR;TYPE=WORK",
                   ";;" + Escaped(street) + ';' + Escaped(locality) + ";;" + Escaped(postalCode) +
                       ';');
  AppendEach(card, "TEL;TYPE=WORK,VOICE", TargetLine(lines, targets.telephone));
  AppendEach(card, "TEL;TYPE=CELL", TargetLine(lines, targets.mobile));
  AppendEach(card, "TEL;TYPE=FAX", TargetLine(lines, targets.fax));
  AppendEach(card, "EMAIL;TYPE=INTERNET", TargetLine(lines, targets.email));
  card += "END:VCARD\r\n";
  return card;
}

std::string CardFileName(const std::vector<std::string>& lines) {
  const std::string given = LineAt(lines, kLineGivenName);
  const std::string family = LineAt(lines, kLineFamilyName);
  std::string stem = JoinNonEmpty({&given, &family}, " ");
  if (stem.empty()) stem = LineAt(lines, kLineOrganisation);
  for (char& c : stem)
    if (c == '\t' || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  if (stem.size() > kMaxFileStem) stem.resize(kMaxFileStem);
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.pop_back();
  if (stem.empty()) stem = "Adresse";
  return stem + ".vcf";
}

}  // namespace vc

#include "core/text_address/text_address.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "core/text_address/text_address_block.h"
#include "core/text_address/text_address_chars.h"
#include "core/text_address/text_address_email.h"
#include "core/text_address/text_address_organisation.h"
#include "core/text_address/text_address_person.h"
#include "core/text_address/text_address_phone.h"
#include "core/text_address/text_address_place.h"
#include "core/text_address/text_address_tables.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_append_distinct.h"

namespace vc {

using namespace textaddr;

namespace {

// What a pass over the lines found, before the conventions choose.
struct Findings {
  struct Place {
    std::size_t line;
    Range range;
  };
  struct Postal {
    std::size_t line;
    FoundPostal found;
  };
  struct NameLine {
    std::size_t line;
    Range range;
  };
  std::vector<Place> streets, boxes, organisations;
  std::vector<Postal> postals;
  std::vector<NameLine> nameLines;
  std::vector<FoundPhone> phones;
  std::vector<FoundEmail> emails;
  bool haveOwner = false, haveRepresentative = false;
  PersonName owner, representative;
  std::vector<bool> lineHasElement;  // a postal code, street, number or e-mail
};

std::string_view View(const std::string& t, Range r) { return std::string_view(t.data() + r.begin, r.Size()); }

// The first name of a list under a heading: "Max Muster, Erika Muster",
// "Max Muster und Erika Muster"; a single comma after one word is
// "Nachname, Vorname".
Range FirstNameOfList(const std::string& t, Range r) {
  const std::string f = Fold(View(t, r));
  std::size_t cut = r.Size();
  for (const char* sep : {" und ", " & ", ";", " sowie ", " and ", " / ", " ("}) {
    const std::size_t at = f.find(sep);
    if (at != std::string::npos && at < cut) cut = at;
  }
  const std::size_t comma = f.find(',');
  if (comma != std::string::npos && comma < cut) {
    const std::vector<Range> before = Words(t, Range{r.begin, r.begin + comma});
    std::size_t nameWords = 0;
    for (const Range& w : before)
      if (!IsTitleWord(Fold(View(t, w))) && !IsSalutation(Fold(View(t, w)))) ++nameWords;
    if (nameWords >= 2) cut = comma;
  }
  return Trim(t, Range{r.begin, r.begin + cut}, ",;:");
}

// After a heading's words: its "(r)", "/in", colon and the articles and job
// words before the name ("Vertreten durch den Geschäftsführer Max Muster").
Range AfterHeading(const std::string& t, Range line, std::size_t headingLength) {
  Range rest{line.begin + headingLength, line.end};
  const std::string f = Fold(View(t, rest));
  std::size_t colon = f.find(':');
  if (colon != std::string::npos && colon < 60) rest.begin += colon + 1;
  rest = Trim(t, rest, ":-");
  while (!rest.Empty()) {
    const std::vector<Range> words = Words(t, rest);
    const std::string w = Fold(View(t, words[0]));
    const bool article = w == "den" || w == "die" || w == "der" || w == "das" || w == "durch" ||
                         w == "(r)" || w == "(in)" || w == "/in" || w == "gem." || w == u8"gemäß" ||
                         w == "nach" || w == "von" || w == "i.s.d." || w == "im";
    if (!(article || (IsJobWord(w) && words.size() > 1) || !StartsWithCapital(View(t, words[0])) ||
          View(t, words[0]).find('\xc2') == 0 || View(t, words[0]) == "\xc2\xa7"))
      break;
    // A heading's own words up to its colon were passed already; only
    // small words and job titles stand before the name.
    if (!article && !IsJobWord(w) && StartsWithCapital(View(t, words[0]))) break;
    rest.begin = words.size() > 1 ? words[1].begin : rest.end;
  }
  return rest;
}

// A name under a heading: a given and a family name, or a salutation
// before the family name ("Vertreten durch: Die Vorstandschaft." is none).
bool ReadHeadingName(const std::string& t, Range r, PersonName& name) {
  return ReadPersonName(t, FirstNameOfList(t, r), NameEvidence::Told, name) &&
         !name.family.empty() && (!name.given.empty() || !name.prefix.empty());
}

// A short line that ends with a colon names the section below it.
bool IsHeadingLine(const std::string& t, Range line) {
  return t[line.end - 1] == ':' && Words(t, line).size() <= 6;
}

// The next non-empty line holds a postal code with a locality.
bool NextLineHoldsPostal(const std::string& t, const std::vector<Range>& lines, std::size_t i,
                         std::size_t last) {
  for (std::size_t k = i + 1; k < last && k < i + 3; ++k) {
    const Range next = Trim(t, lines[k]);
    if (next.Empty()) continue;
    FoundPostal postal;
    for (const Range& s : Segments(t, next))
      for (const Range& q : Parts(t, s))
        if (FindPostal(t, q, postal)) return true;
    return false;
  }
  return false;
}

// A person's heading at the line's start, or after one word that qualifies
// it ("Alleiniger Geschäftsführer:", "Stellvertretende Vorsitzende:"), then
// only with its colon. Returns the length up to the heading's end.
std::size_t PersonHeadingAfterQualifier(const std::string& folded) {
  if (const std::size_t n = PersonHeadingAt(folded)) return n;
  const std::size_t space = folded.find(' ');
  if (space == std::string::npos || space == 0 || space > 30) return 0;
  for (std::size_t i = 0; i < space; ++i)
    if (!IsLetterByte(folded[i]) && folded[i] != '-') return 0;
  const std::string_view rest = std::string_view(folded).substr(space + 1);
  const std::size_t n = PersonHeadingAt(rest);
  if (n == 0) return 0;
  const std::size_t colon = rest.find_first_not_of(' ', n);
  if (colon == std::string_view::npos || rest[colon] != ':') return 0;
  return space + 1 + n;
}

// Flowed text may break a name before its legal form ("Muster Computer-
// Systeme" above "e.K., Hauptstr. 5"): a line that opens with a form ends the
// name the line above ends with, after that line's last comma.
bool FlowedLegalName(const std::string& t, const std::vector<Range>& lines, std::size_t first, std::size_t i,
                     Range part, Range& name) {
  if (i <= first) return false;
  const std::string_view written = View(t, part);
  const std::size_t n = LegalFormAt(Fold(written.substr(0, 48)));
  if (n == 0 || Trim(t, Range{part.begin + n, part.end}, ".,;:").Size() > 0) return false;
  bool capital = false;
  for (std::size_t k = 0; k < n; ++k)
    if (written[k] >= 'A' && written[k] <= 'Z') capital = true;
  if (!capital) return false;
  Range above = Trim(t, lines[i - 1]);
  if (above.Empty()) return false;
  const std::string_view a = View(t, above);
  const std::size_t cut = a.find_last_of(",;:");
  if (cut != std::string_view::npos) above.begin += cut + 1;
  above = Trim(t, above);
  const std::vector<Range> words = Words(t, above);
  if (words.empty() || words.size() > 5) return false;
  // Only a name's words: capitalised, or the small words that join them.
  for (const Range& w : words) {
    const std::string_view v = View(t, w);
    const std::string f = Fold(v);
    if (!(StartsWithCapital(v) || f == "&" || f == "und" || f == "-")) return false;
    if (IsRegisterWord(f) || IsStreetWord(f) || v.find('@') != std::string_view::npos) return false;
  }
  name = Range{above.begin, part.begin + n};
  return true;
}

// The capitalised words that end a piece, after its article or small
// words, when they hold an organisation's word ("Muster Webagentur").
bool BusinessBeforeOwner(const std::string& t, Range piece, Range& business) {
  const std::vector<Range> words = Words(t, piece);
  std::size_t first = words.size();
  while (first > 0) {
    const std::string_view w = View(t, words[first - 1]);
    const std::string f = Fold(w);
    if (!StartsWithCapital(w) || f == "der" || f == "die" || f == "das" || f == "den" || f == "dem" ||
        f == "fa." || f == "firma" || IsRegisterWord(f) || w.back() == ':')
      break;
    --first;
  }
  if (first == words.size() || words.size() - first > 5) return false;
  business = Trim(t, Range{words[first].begin, words.back().end}, ",;:");
  return HasOrganisationWord(t, business);
}

bool HasRegisterWord(const std::string& t, Range r) {
  for (const Range& w : Words(t, r))
    if (IsRegisterWord(Fold(View(t, w)))) return true;
  return false;
}

void ReadLines(const std::string& t, const std::vector<Range>& lines, const AddressRegion& region,
               Findings& found) {
  found.lineHasElement.assign(lines.size(), false);
  // Under a heading whose content is never the address's ("Datenschutz-
  // beauftragter", "Berufshaftpflichtversicherung") until the next section's
  // heading: blank lines inside such a section do not end it.
  bool excluded = false;
  bool afterBlank = false;
  enum class Pending { None, Owner, Representative } pending = Pending::None;
  int pendingLeft = 0;
  // Labels alone on their lines, waiting for their values in order; -1 is a
  // label of something else ("E-Mail:") that only holds its place.
  std::deque<int> pendingLabels;
  for (std::size_t i = region.first; i < region.last; ++i) {
    Range line = Trim(t, lines[i]);
    if (line.Empty()) {
      afterBlank = true;
      continue;
    }
    const bool blankBefore = afterBlank;
    afterBlank = false;
    if (IsQuotedLine(t, line)) continue;
    if (i == region.greeting) {
      // "Viele Grüße, Hans Muster": the sender may stand on the greeting's line.
      const std::size_t comma = View(t, line).find(',');
      if (comma == std::string_view::npos) continue;
      line = Trim(t, Range{line.begin + comma + 1, line.end});
      if (line.Empty()) continue;
      found.nameLines.push_back(Findings::NameLine{i, line});
      continue;
    }
    const std::string folded = Fold(View(t, line));
    if (ExcludedHeadingAt(folded)) {
      excluded = true;
      pending = Pending::None;
      continue;
    }
    const std::size_t owner = OwnerHeadingAt(folded);
    const std::size_t representative = owner ? 0 : PersonHeadingAfterQualifier(folded);
    const bool endsWithColon = folded.back() == ':';
    if (excluded) {
      const bool sectionHeading =
          owner || representative || (blankBefore && (PlainHeadingAt(folded) || IsHeadingLine(t, line)));
      if (!sectionHeading) continue;
      excluded = false;
    }
    if (owner || representative) {
      const Range rest = AfterHeading(t, line, owner ? owner : representative);
      PersonName name;
      if (!rest.Empty()) {
        if (ReadHeadingName(t, rest, name)) {
          if (owner && !found.haveOwner) found.owner = name, found.haveOwner = true;
          if (representative && !found.haveRepresentative)
            found.representative = name, found.haveRepresentative = true;
        }
        pending = Pending::None;
      } else {
        pending = owner ? Pending::Owner : Pending::Representative;
        pendingLeft = 1;
      }
      continue;
    }
    if (pending != Pending::None) {
      PersonName name;
      if (ReadHeadingName(t, line, name)) {
        if (pending == Pending::Owner && !found.haveOwner) found.owner = name, found.haveOwner = true;
        if (pending == Pending::Representative && !found.haveRepresentative)
          found.representative = name, found.haveRepresentative = true;
        pending = Pending::None;
        continue;
      }
      if (--pendingLeft <= 0) pending = Pending::None;
    }
    if (!pendingLabels.empty()) {
      std::string bare = folded;
      while (!bare.empty() && (bare.back() == ':' || bare.back() == ' ')) bare.pop_back();
      if (!bare.empty() && OtherLabelAt(bare) == bare.size()) {
        pendingLabels.push_back(-1);
        continue;
      }
    }
    // A heading that only names what follows: "Anschrift:", "Angaben gemäß
    // § 5 TMG"; with content after its colon, the content counts.
    Range content = line;
    const std::size_t plain = PlainHeadingAt(folded);
    const std::size_t colon = folded.find(':');
    if (plain) {
      if (colon != std::string::npos && colon + 1 < folded.size() && colon < plain + 30) {
        content = Trim(t, Range{line.begin + colon + 1, line.end});
      } else if (folded.find("\xc2\xa7") != std::string::npos ||
                 (!HasDigit(folded) &&
                  (colon != std::string::npos || folded.size() <= plain + 2 || plain * 2 >= folded.size()))) {
        continue;
      }
    } else if (endsWithColon && Words(t, line).size() <= 6 && !LoneLabel(t, line)) {
      continue;
    }
    // Asked once per line, not once per piece: a long line of commas would
    // otherwise read the next line again for each piece.
    int nextLineHasPostal = -1;
    const std::vector<Range> segments = Segments(t, content);
    for (std::size_t s = 0; s < segments.size(); ++s) {
      const Range& segment = segments[s];
      if (const PhoneLabel* label = LoneLabel(t, segment)) {
        pendingLabels.push_back(int(label->kind));
        continue;
      }
      const std::size_t phonesBefore = found.phones.size(), emailsBefore = found.emails.size();
      FindEmails(t, segment, found.emails);
      const bool phonePending = !pendingLabels.empty() && pendingLabels.front() >= 0;
      const PhoneKind pendingPhone = phonePending ? PhoneKind(pendingLabels.front()) : PhoneKind::Telephone;
      FindPhones(t, segment, phonePending ? &pendingPhone : nullptr, found.phones);
      bool element = found.phones.size() > phonesBefore || found.emails.size() > emailsBefore;
      if (element && !pendingLabels.empty())
        pendingLabels.pop_front();
      else
        pendingLabels.clear();
      const std::vector<Range> parts = Parts(t, segment);
      const bool registerLine = HasRegisterWord(t, segment);
      Range flowed;
      if (!parts.empty() && !registerLine && parts[0].begin == line.begin &&
          FlowedLegalName(t, lines, region.first, i, parts[0], flowed)) {
        found.organisations.push_back(Findings::Place{i, flowed});
        element = true;
      }
      bool registerSeen = false;
      for (std::size_t p = 0; p < parts.size(); ++p) {
        // "..., Inh. Jörn Hansen, ...": a heading inside a one-line letterhead.
        std::string partFolded = Fold(View(t, parts[p]));
        Range headed = parts[p];
        // "..., diese vertreten durch den Geschäftsführer Max Muster": the
        // heading inside a sentence's piece.
        const std::size_t within = partFolded.find(" vertreten durch ");
        if (!OwnerHeadingAt(partFolded) && !PersonHeadingAt(partFolded) && within != std::string::npos) {
          headed.begin += within + 1;
          partFolded.erase(0, within + 1);
        }
        std::size_t partOwner = OwnerHeadingAt(partFolded);
        std::size_t partRepresentative = partOwner ? 0 : PersonHeadingAt(partFolded);
        // "Manager: Max Muster, Geschäftsführer": the role after the name.
        if (!partOwner && !partRepresentative && p + 1 < parts.size()) {
          std::string roleFolded = Fold(View(t, parts[p + 1]));
          while (!roleFolded.empty() && std::strchr(".;:)", roleFolded.back())) roleFolded.pop_back();
          const std::size_t roleOwner = OwnerHeadingAt(roleFolded);
          const std::size_t roleRepresentative = roleOwner ? 0 : PersonHeadingAt(roleFolded);
          if ((roleOwner && roleOwner == roleFolded.size()) ||
              (roleRepresentative && roleRepresentative == roleFolded.size())) {
            const std::size_t nameColon = partFolded.find(':');
            PersonName name;
            const Range named = nameColon == std::string::npos
                                    ? headed
                                    : Trim(t, Range{headed.begin + nameColon + 1, headed.end});
            if (!named.Empty() && ReadHeadingName(t, named, name)) {
              if (roleOwner && !found.haveOwner) found.owner = name, found.haveOwner = true;
              if (roleRepresentative && !found.haveRepresentative)
                found.representative = name, found.haveRepresentative = true;
              element = true;
              ++p;
              continue;
            }
          }
        }
        if (partOwner || partRepresentative) {
          const Range rest = AfterHeading(t, headed, partOwner ? partOwner : partRepresentative);
          PersonName name;
          if (!rest.Empty() && ReadHeadingName(t, rest, name)) {
            if (partOwner && !found.haveOwner) found.owner = name, found.haveOwner = true;
            if (partRepresentative && !found.haveRepresentative)
              found.representative = name, found.haveRepresentative = true;
            // "… zwischen der Muster Webagentur, Inhaber Max Muster, …": the
            // business the owner's piece follows.
            Range business;
            if (partOwner && p > 0 && headed.begin == parts[p].begin &&
                BusinessBeforeOwner(t, parts[p - 1], business))
              found.organisations.push_back(Findings::Place{i, business});
            element = true;
            continue;
          }
        }
        FoundPostal postal;
        Range box, street, organisation;
        Range beforePostal = parts[p];
        bool postalHere = FindPostal(t, parts[p], postal);
        if (postalHere) {
          found.postals.push_back(Findings::Postal{i, postal});
          beforePostal.end = postal.whole.begin;
          element = true;
        }
        if (FindPostBox(t, beforePostal, box)) {
          found.boxes.push_back(Findings::Place{i, box});
          element = true;
          continue;
        }
        bool postalFollows = postalHere;
        if (!postalFollows && p + 1 < parts.size()) postalFollows = FindPostal(t, parts[p + 1], postal);
        // "Muster Vertrieb · Auf der Schläfe 1 · 57078 Siegen": the postal
        // code in the letterhead's next piece.
        if (!postalFollows && p + 1 == parts.size() && s + 1 < segments.size()) {
          const std::vector<Range> nextParts = Parts(t, segments[s + 1]);
          if (!nextParts.empty()) postalFollows = FindPostal(t, nextParts[0], postal);
        }
        if (!postalFollows) {
          if (nextLineHasPostal < 0) nextLineHasPostal = NextLineHoldsPostal(t, lines, i, region.last);
          postalFollows = nextLineHasPostal > 0;
        }
        if (!beforePostal.Empty() && FindStreet(t, beforePostal, postalFollows, street)) {
          found.streets.push_back(Findings::Place{i, street});
          element = true;
          // "Muster GmbH Hauptstr. 5": the company's name before its street.
          const Range before = Trim(t, Range{parts[p].begin, street.begin});
          if (!registerLine && !before.Empty() && FindLegalName(t, before, organisation))
            found.organisations.push_back(Findings::Place{i, organisation});
          continue;
        }
        // On a line with register data, a name only before it ("uns, der
        // Muster GmbH, Hauptstr. 5, 12345 Köln, Amtsgericht Köln, HRB 1").
        if (registerLine && HasRegisterWord(t, parts[p])) registerSeen = true;
        if ((!registerLine || !registerSeen) && FindLegalName(t, parts[p], organisation)) {
          found.organisations.push_back(Findings::Place{i, organisation});
          element = true;
        }
      }
      if (!element && !registerLine) found.nameLines.push_back(Findings::NameLine{i, segment});
      if (element) found.lineHasElement[i] = true;
    }
  }
}

// How many non-empty lines stand in [from, to), from counts made once.
class NonEmptyLines {
 public:
  NonEmptyLines(const std::string& t, const std::vector<Range>& lines) : before_(lines.size() + 1, 0) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      before_[i + 1] = before_[i] + (Trim(t, lines[i]).Empty() ? 0 : 1);
  }
  std::size_t Between(std::size_t from, std::size_t to) const {
    to = std::min(to, before_.size() - 1);
    return from >= to ? 0 : before_[to] - before_[from];
  }

 private:
  std::vector<std::size_t> before_;
};

struct Choice {
  bool haveStreet = false, havePostal = false;
  Range street;
  FoundPostal postal;
  std::size_t addressLine = std::string::npos;
};

Choice ChoosePlace(const NonEmptyLines& nonEmpty, const Findings& f) {
  Choice choice;
  auto postalNear = [&](std::size_t line, std::size_t offset, FoundPostal& postal) {
    for (const Findings::Postal& p : f.postals) {
      if (p.line < line || (p.line == line && p.found.whole.begin < offset)) continue;
      if (nonEmpty.Between(line + 1, p.line + 1) > 2) return false;
      postal = p.found;
      return true;
    }
    return false;
  };
  for (const std::vector<Findings::Place>* kind : {&f.streets, &f.boxes}) {
    for (const Findings::Place& s : *kind) {
      FoundPostal postal;
      if (postalNear(s.line, s.range.end, postal)) {
        choice.haveStreet = choice.havePostal = true;
        choice.street = s.range;
        choice.postal = postal;
        choice.addressLine = s.line;
        return choice;
      }
    }
  }
  if (!f.postals.empty()) {
    choice.havePostal = true;
    choice.postal = f.postals.front().found;
    choice.addressLine = f.postals.front().line;
    // A street on its own line just before, though no street word told it.
    if (!f.streets.empty() && f.streets.front().line <= choice.addressLine) {
      choice.haveStreet = true;
      choice.street = f.streets.front().range;
    }
  } else if (!f.streets.empty()) {
    choice.haveStreet = true;
    choice.street = f.streets.front().range;
    choice.addressLine = f.streets.front().line;
  } else if (!f.boxes.empty()) {
    choice.haveStreet = true;
    choice.street = f.boxes.front().range;
    choice.addressLine = f.boxes.front().line;
  }
  return choice;
}

bool ChoosePerson(const std::string& t, const AddressRegion& region,
                  const Findings& f, PersonName& person, std::size_t& personLine) {
  personLine = std::string::npos;
  if (region.greeting != std::string::npos) {
    // The sender: the first name after the greeting; a full name wins over
    // a single word just before it ("Hans" above "Hans Muster", "Dr. Hans
    // Muster" under the "-- " below the mail's "Hans").
    PersonName single;
    bool haveSingle = false;
    std::size_t seen = 0;
    for (const Findings::NameLine& n : f.nameLines) {
      if (n.line < region.greeting) continue;
      if (++seen > 4) break;
      PersonName name;
      if (!ReadPersonName(t, n.range, NameEvidence::Told, name)) continue;
      if (!name.family.empty() && !name.given.empty()) {
        person = name;
        personLine = n.line;
        return true;
      }
      if (!haveSingle) single = name, haveSingle = true, personLine = n.line;
    }
    if (haveSingle) {
      person = single;
      return true;
    }
  }
  if (f.haveOwner) {
    person = f.owner;
    return true;
  }
  if (f.haveRepresentative) {
    person = f.representative;
    return true;
  }
  for (const Findings::NameLine& n : f.nameLines) {
    PersonName name;
    if (ReadPersonName(t, n.range, NameEvidence::Known, name)) {
      person = name;
      personLine = n.line;
      return true;
    }
  }
  return false;
}

bool StartsWithSectionNumber(std::string_view s) {
  std::size_t i = 0;
  if (!s.empty() && (s[0] == 'I' || s[0] == 'V' || s[0] == 'X')) {
    while (i < s.size() && (s[i] == 'I' || s[i] == 'V' || s[i] == 'X')) ++i;
    return i < s.size() && s[i] == '.' && i + 1 < s.size() && s[i + 1] == ' ';
  }
  if (i >= s.size() || !IsAsciiDigit(s[i])) return false;
  while (i < s.size() && (IsAsciiDigit(s[i]) || s[i] == '.')) ++i;
  // "1." or "1.2" and a word after it; "12345 Berlin" is no section.
  return i < s.size() && s[i] == ' ' && i <= 6 && s.find('.') < i;
}

// A person's role ("Leitung Vertrieb", "Vertrieb"), not a business whose
// name holds a word that is also a department's ("Import & Produkte Vertrieb").
bool IsJobLine(const std::string& t, Range r) {
  bool job = false, other = false;
  for (const Range& w : Words(t, r)) {
    const std::string f = Fold(View(t, w));
    if (IsJobWord(f)) {
      if (!IsOrganisationWord(f)) return true;
      job = true;
    } else if (f != "&" && f != "und" && f != "-" && f != "/") {
      other = true;
    }
  }
  return job && !other;
}

bool ChooseOrganisation(const std::string& t, const std::vector<Range>& lines, const NonEmptyLines& nonEmpty,
                        const Findings& f,
                        std::size_t anchorLine, std::size_t personLine, Range& organisation) {
  // A name with a legal form, the first one in a line of its own before one
  // within prose.
  for (int pass = 0; pass < 2; ++pass)
    for (const Findings::Place& o : f.organisations) {
      const std::size_t words = Words(t, Trim(t, lines[o.line])).size();
      const std::size_t nameWords = Words(t, o.range).size();
      if (pass == 0 && words > nameWords + 4) continue;
      organisation = o.range;
      return true;
    }
  if (anchorLine == std::string::npos) return false;
  // A name line without a legal form just above the address (or the first
  // contact data): an organisation's word makes it one; else the line below
  // the person, as signatures are written.
  const Findings::NameLine* below = nullptr;
  const Findings::NameLine* first = nullptr;
  for (const Findings::NameLine& n : f.nameLines) {
    if (n.line > anchorLine) break;
    if (nonEmpty.Between(n.line, anchorLine) > 4) continue;
    if (n.line == personLine) continue;
    const std::string_view s = View(t, n.range);
    // A brand in small letters ("levelseven") only as a single word.
    if (!StartsWithCapital(s) && !IsAsciiDigit(s[0]) && Words(t, n.range).size() > 1) continue;
    if (Words(t, n.range).size() > 7 || s.back() == ':' || s.back() == '.' ||
        s.find("\xc2\xa7") != std::string_view::npos)
      continue;
    // "1. Geltungsbereich", "I. Verantwortlichkeit", "1.2 Kontakt": a
    // numbered section's heading names no organisation.
    if (StartsWithSectionNumber(s)) continue;
    PersonName asPerson;
    if (ReadPersonName(t, n.range, NameEvidence::Known, asPerson)) continue;
    if (IsJobLine(t, n.range)) continue;
    if (HasOrganisationWord(t, n.range)) {
      organisation = n.range;
      return true;
    }
    if (!first) first = &n;
    if (!below && personLine != std::string::npos && n.line > personLine) below = &n;
  }
  const Findings::NameLine* chosen = below ? below : first;
  if (!chosen) return false;
  organisation = chosen->range;
  return true;
}

// Several values of one kind share a line as a card's do: only a value
// equal to a whole one already there is left out.
void Collect(const std::string& value, std::string& collected) {
  AppendDistinctWithin(value, collected, kMaxAddressLineLength);
}

}  // namespace

bool TextAddress::Found() const {
  return !(prefix.empty() && given.empty() && additional.empty() && family.empty() &&
           organisation.empty() && street.empty() && postalCode.empty() && locality.empty() &&
           telephone.empty() && mobile.empty() && fax.empty() && email.empty());
}

TextAddress RecogniseAddress(std::string_view utf8Text) {
  TextAddress address;
  std::size_t length = utf8Text.size();
  if (length > kMaxAddressTextBytes) {
    address.truncated = true;
    length = kMaxAddressTextBytes;
    // Not within a character: its lead bytes would be read as code-page letters.
    while (length > 0 && (static_cast<unsigned char>(utf8Text[length]) & 0xC0) == 0x80 &&
           kMaxAddressTextBytes - length < 3)
      --length;
  }
  const CleanText clean = MakeCleanText(utf8Text.substr(0, length));
  const std::string& t = clean.text;
  const std::vector<Range> lines = SplitLines(t);
  AddressRegion region = FindAddressRegion(t, lines);
  Findings found;
  ReadLines(t, lines, region, found);
  if (region.greeting != std::string::npos && found.postals.empty() && found.phones.empty() &&
      found.emails.empty() && found.boxes.empty()) {
    // A signature of a name alone: the mail's own lines tell how to reach
    // its sender ("erreichen Sie mich unter 0176 ...").
    region.first = 0;
    found = Findings{};
    ReadLines(t, lines, region, found);
  }

  const NonEmptyLines nonEmpty(t, lines);
  const Choice place = ChoosePlace(nonEmpty, found);
  // No address element (a postal code with a locality, a phone number, an
  // e-mail address): nothing, even where a company is named.
  if (!place.havePostal && found.phones.empty() && found.emails.empty()) return address;

  std::vector<Range> taken;
  PersonName person;
  std::size_t personLine = std::string::npos;
  if (ChoosePerson(t, region, found, person, personLine)) {
    address.prefix = FieldText(person.prefix);
    address.given = FieldText(person.given);
    address.additional = FieldText(person.additional);
    address.family = FieldText(person.family);
    taken.push_back(person.written);
  }
  std::size_t anchor = place.addressLine;
  if (anchor == std::string::npos) {
    for (std::size_t i = 0; i < found.lineHasElement.size(); ++i)
      if (found.lineHasElement[i]) {
        anchor = i;
        break;
      }
  }
  Range organisation;
  if (ChooseOrganisation(t, lines, nonEmpty, found, anchor, personLine, organisation)) {
    address.organisation = FieldText(View(t, organisation));
    taken.push_back(organisation);
  }
  if (place.haveStreet) {
    address.street = FieldText(View(t, place.street));
    taken.push_back(place.street);
  }
  if (place.havePostal) {
    address.postalCode = FieldText(View(t, place.postal.code));
    address.locality = FieldText(View(t, place.postal.locality));
    taken.push_back(place.postal.whole);
  }
  for (const FoundPhone& phone : found.phones) {
    std::string& to = phone.kind == PhoneKind::Mobile ? address.mobile
                      : phone.kind == PhoneKind::Fax  ? address.fax
                                                      : address.telephone;
    Collect(FieldText(View(t, phone.number)), to);
    taken.push_back(phone.number);
  }
  for (const FoundEmail& email : found.emails) {
    Collect(FieldText(email.address), address.email);
    taken.push_back(email.written);
  }
  std::sort(taken.begin(), taken.end(), [](Range a, Range b) { return a.begin < b.begin; });
  for (const Range& r : taken) {
    const Range s = clean.SourceOf(r);
    if (s.Empty()) continue;
    if (!address.taken.empty() && s.begin < address.taken.back().offset + address.taken.back().length) {
      TextSpan& last = address.taken.back();
      last.length = std::max(last.offset + last.length, s.end) - last.offset;
    } else {
      address.taken.push_back(TextSpan{s.begin, s.Size()});
    }
  }
  return address;
}

bool HoldsAddressElement(std::string_view utf8Text) {
  // The recogniser itself: a drag's cursor then never promises what the
  // window would not find. It reads 64 KB in well under a millisecond.
  return RecogniseAddress(utf8Text).Found();
}

std::vector<std::string> AddressLinesFromTextAddress(const TextAddress& address,
                                                     const ContactTargets& targets) {
  CardRecord record;
  record.honorificPrefix = address.prefix;
  record.additionalNames = address.additional;
  record.givenName = address.given;
  record.familyName = address.family;
  record.organisation = address.organisation;
  record.street = address.street;
  record.postalCode = address.postalCode;
  record.locality = address.locality;
  record.fax = address.fax;
  record.telephone = address.telephone;
  record.email = address.email;
  record.mobile = address.mobile;
  return AddressLinesFromCardRecord(std::move(record), targets);
}

}  // namespace vc

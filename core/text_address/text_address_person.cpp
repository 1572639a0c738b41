/*
 * Decides whether a stretch of a line is a person's name and, if it is, splits it into prefix,
 * given, additional and family names. ReadPersonName trims the stretch and splits it into words.
 * It gathers leading salutations and titles into the prefix, skipping signing marks and job words,
 * and drops trailing post-nominals and job words. It then reads the rest either in reversed
 * "Family, Given" order or in plain order. IsNameWord checks the shape of each candidate word, and
 * SplitNames assigns a plain-order run to the given, additional and family names.
 */
#include "core/text_address/text_address_person.h"

#include <cstring>
#include <vector>

#include "core/text_address/text_address_tables.h"

namespace vc::textaddr {

namespace {

std::string_view View(const std::string& t, Range r) { return std::string_view(t.data() + r.begin, r.Size()); }

std::string FoldedWord(const std::string& t, Range r) {
  std::string f = Fold(View(t, r));
  while (!f.empty() && std::strchr(",;:", f.back())) f.pop_back();
  return f;
}

// A word a name is made of: letters, hyphens, apostrophes, an initial's dot.
bool IsNameWord(std::string_view w) {
  while (!w.empty() && (w.back() == ',' || w.back() == ';')) w.remove_suffix(1);
  if (w.empty() || !StartsWithCapital(w)) return false;
  std::size_t letters = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char c = w[i];
    if (IsLetterByte(c)) {
      ++letters;
    } else if (!(c == '-' || c == '\'' || (c == '.' && i + 1 == w.size() && i <= 2))) {
      return false;
    }
  }
  // Words in capitals longer than an initial ("GMBH", "KG") are no names.
  bool allCaps = letters > 2;
  for (char c : w)
    if (c >= 'a' && c <= 'z') allCaps = false;
  // Any byte of 0x80 or above clears the all-capitals flag, so a word in capitals that holds a
  // non-ASCII byte is not rejected here.
  if (allCaps) {
    for (char c : w)
      if (static_cast<unsigned char>(c) >= 0x80) allCaps = false;
  }
  return letters >= 1 && !allCaps;
}

void Join(std::string& to, std::string_view word) {
  if (!to.empty()) to += ' ';
  to += word;
}

// The name words of `words` into given, additional and family.
bool SplitNames(const std::string& t, const std::vector<Range>& words, PersonName& name) {
  if (words.empty()) return false;
  // The first name particle after the first word starts the family name; without one, the last
  // word alone is the family name. The first word is the given name and any words between are
  // additional names. Example: "Hans Peter von Müller" gives given Hans, additional Peter and
  // family "von Müller".
  std::size_t particle = words.size();
  for (std::size_t k = 1; k < words.size(); ++k)
    if (IsNameParticle(FoldedWord(t, words[k]))) {
      particle = k;
      break;
    }
  std::size_t familyStart = particle < words.size() ? particle : words.size() - 1;
  // Only a single word gets here, because particles are looked for from index one; that word
  // becomes the family name.
  if (familyStart == 0) {
    Join(name.family, View(t, words[0]));
    return true;
  }
  Join(name.given, View(t, words[0]));
  for (std::size_t k = 1; k < familyStart; ++k) Join(name.additional, View(t, words[k]));
  for (std::size_t k = familyStart; k < words.size(); ++k) Join(name.family, View(t, words[k]));
  return true;
}

}  // namespace

bool ReadPersonName(const std::string& t, Range r, NameEvidence evidence, PersonName& name) {
  r = Trim(t, r, ",;:");
  std::vector<Range> words = Words(t, r);
  // More than nine words is no name; `name` is cleared only after this check, so a later false
  // return can leave fields partly filled.
  if (words.empty() || words.size() > 9) return false;
  name = PersonName{};
  bool salutation = false, title = false;
  std::size_t k = 0;
  std::size_t prefixBegin = std::string::npos;
  std::string prefix;
  // Before the name: the marks of signing for someone, job titles, the
  // salutation and titles (kept as written).
  for (; k < words.size(); ++k) {
    const std::string f = FoldedWord(t, words[k]);
    // Signing marks are skipped only before any salutation or title has been taken into the
    // prefix.
    if (IsSigningMark(f) && prefix.empty()) continue;
    if (IsSalutation(f)) {
      salutation = true;
    } else if (IsTitleWord(f)) {
      title = true;
    } else if (IsJobWord(f) && words.size() - k > 1) {
      continue;
    } else {
      break;
    }
    if (prefixBegin == std::string::npos) prefixBegin = words[k].begin;
    Join(prefix, std::string_view(t.data() + words[k].begin, words[k].Size()));
    while (!prefix.empty() && prefix.back() == ',') prefix.pop_back();
  }
  // After the name: "MBA", ", Geschäftsführer", a comma and what follows it
  // unless the comma parts "Nachname, Vorname".
  std::vector<Range> rest(words.begin() + std::ptrdiff_t(k), words.end());
  // Trailing job words are dropped only while more than one word remains.
  while (!rest.empty() && (IsPostNominal(FoldedWord(t, rest.back())) ||
                           (rest.size() > 1 && IsJobWord(FoldedWord(t, rest.back())))))
    rest.pop_back();
  std::size_t comma = rest.size();
  for (std::size_t m = 0; m < rest.size(); ++m)
    if (View(t, rest[m]).back() == ',') {
      comma = m;
      break;
    }
  bool reversed = false;
  // Reversed order needs at least one word after the first comma.
  if (comma + 1 < rest.size()) {
    std::vector<Range> after(rest.begin() + std::ptrdiff_t(comma + 1), rest.end());
    // "Muster, Dr. Hans": titles after the comma still belong to the prefix.
    std::size_t a = 0;
    while (a < after.size() && (IsSalutation(FoldedWord(t, after[a])) || IsTitleWord(FoldedWord(t, after[a])))) {
      Join(prefix, View(t, after[a]));
      title = true;
      ++a;
    }
    after.erase(after.begin(), after.begin() + std::ptrdiff_t(a));
    const bool givenAfter = !after.empty() && IsGivenName(FoldedWord(t, after[0]));
    const bool plainAfter = !after.empty() && after.size() <= 3 && IsNameWord(View(t, after[0])) &&
                            !IsPostNominal(FoldedWord(t, after[0])) && !IsJobWord(FoldedWord(t, after[0]));
    // At most three words may stand before the comma. Unless the first word after it is a known
    // given name, reversed order is taken only under Told evidence, with a single word before the
    // comma and one to three plain name words after it. Example: in "Muster, Dr. Hans", "Dr."
    // moves to the prefix, and if Hans is a known given name the result is given Hans, family
    // Muster.
    if (comma + 1 <= 3 && (givenAfter || (evidence == NameEvidence::Told && plainAfter && comma == 0))) {
      for (const Range& w : after)
        if (!IsNameWord(View(t, w))) return false;
      for (std::size_t m = 0; m <= comma; ++m)
        if (!IsNameWord(View(t, rest[m])) && !IsNameParticle(FoldedWord(t, rest[m]))) return false;
      Join(name.given, View(t, after[0]));
      for (std::size_t m = 1; m < after.size(); ++m) Join(name.additional, View(t, after[m]));
      for (std::size_t m = 0; m <= comma; ++m) {
        std::string_view w = View(t, rest[m]);
        if (!w.empty() && w.back() == ',') w.remove_suffix(1);
        Join(name.family, w);
      }
      reversed = true;
    }
  }
  if (!reversed) {
    // The word that holds the comma is kept, and its comma is stripped from the family name below;
    // everything after it is dropped.
    if (comma < rest.size()) rest.resize(comma + 1);
    if (rest.empty() || rest.size() > 4) return false;
    for (std::size_t m = 0; m < rest.size(); ++m) {
      const std::string f = FoldedWord(t, rest[m]);
      const bool particle = m > 0 && IsNameParticle(f);
      if (!particle && !IsNameWord(View(t, rest[m]))) return false;
      if (IsOrganisationWord(f) || LegalFormAt(f) == f.size() ||
          IsJobWord(f) || IsCountryName(f) || PhoneLabelAtEnd(f))
        return false;
    }
    const bool known = IsGivenName(FoldedWord(t, rest[0]));
    // Known evidence needs a given name, a salutation or a title, and two words unless there is a
    // salutation, so "Frau Meier" passes but "Meier" alone does not.
    if (evidence == NameEvidence::Known) {
      if (!(known || salutation || title)) return false;
      if (rest.size() < 2 && !salutation) return false;
    }
    // A lone known given name becomes the given name, and a lone word after a salutation ("Herr
    // Müller") becomes the family name.
    if (rest.size() == 1 && known && !salutation && !title) {
      Join(name.given, View(t, rest[0]));
    } else if (salutation && rest.size() == 1) {
      Join(name.family, View(t, rest[0]));
    } else {
      SplitNames(t, rest, name);
    }
    // A comma left at the family name's end.
    while (!name.family.empty() && (name.family.back() == ',' || name.family.back() == ';'))
      name.family.pop_back();
    name.written = Range{prefixBegin != std::string::npos ? prefixBegin : rest.front().begin, rest.back().end};
  } else {
    // In reversed order the written stretch runs to the last word of the whole trimmed range,
    // including post-nominals that were dropped from `rest`.
    name.written = Range{prefixBegin != std::string::npos ? std::min(prefixBegin, rest.front().begin) : rest.front().begin,
                         words.back().end};
  }
  name.prefix = prefix;
  // Fails when neither a given nor a family name was found.
  return !(name.given.empty() && name.family.empty());
}

}  // namespace vc::textaddr

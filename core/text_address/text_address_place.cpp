/*
 * Reads the parts of a postal address from a piece of a line: a postal code with its locality, a
 * street with its house number, or a post box. FindPostal looks for a code of four or five digits
 * in an allowed position and collects the capitalised locality words after it. FindStreet drops a
 * leading label and anything up to a legal form. It then accepts a lone street word, a house
 * number glued to its street word, or a run of words ending in a house number. IsHouseNumber is
 * shared by both, and IsLabelAt keeps phone and other labels out of a locality.
 */
#include "core/text_address/text_address_place.h"

#include <cstring>
#include <vector>

#include "core/text_address/text_address_tables.h"

namespace vc::textaddr {

namespace {

std::string_view View(const std::string& t, Range r) { return std::string_view(t.data() + r.begin, r.Size()); }

std::string FoldedBare(const std::string& t, Range r) {
  std::string f = Fold(View(t, r));
  while (!f.empty() && std::strchr(",;:", f.back())) f.pop_back();
  return f;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

// "D-12345", "CH-8001", "A 1010" (two words, the caller joins them), "12345".
// Returns the offset of the digits in the word, or npos.
std::size_t CodeInWord(std::string_view w) {
  static const char* const kPrefixes[] = {"D-", "DE-", "A-", "AT-", "CH-", "FL-", "D\xe2\x80\x93",
                                          "A\xe2\x80\x93", "CH\xe2\x80\x93", "D ", "d-"};
  std::size_t at = 0;
  for (const char* p : kPrefixes) {
    const std::size_t n = std::strlen(p);
    // A prefix counts only when the word is longer than the prefix, so digits can follow it.
    if (w.size() > n && w.substr(0, n) == p) {
      at = n;
      break;
    }
  }
  const std::string_view digits = w.substr(at);
  // The code must be four or five digits. A four-digit code may not start with 0 and a five-digit
  // one not with 00, so "D-01067" gives offset 2, while "0123" and "00123" give npos.
  if (!AllDigits(digits) || (digits.size() != 4 && digits.size() != 5)) return std::string_view::npos;
  if (digits[0] == '0' && (digits.size() == 4 || digits[1] == '0')) return std::string_view::npos;
  return at;
}

bool IsCountryCodeWord(std::string_view w) {
  return w == "D" || w == "DE" || w == "A" || w == "AT" || w == "CH" || w == "FL";
}

// A label that ends a locality ("Berlin Tel. 030 ..."). A label of one
// letter ("T", "M") only with its colon or a number after it, since
// "Frankfurt a. M." ends with such a letter.
bool IsLabelAt(const std::string& t, const std::vector<Range>& words, std::size_t m) {
  std::string f = Fold(View(t, words[m]));
  const bool colon = !f.empty() && f.back() == ':';
  while (!f.empty() && (f.back() == ':' || f.back() == ',')) f.pop_back();
  std::string bare = f;
  while (!bare.empty() && bare.back() == '.') bare.pop_back();
  if (bare.empty()) return false;
  const PhoneLabel* label = PhoneLabelAtEnd(f);
  // Either a phone label must cover the whole word, or another label must cover it with its dots
  // left aside.
  const bool whole = (label && label->text.size() == f.size()) || OtherLabelAt(bare) == bare.size();
  if (!whole) return false;
  // Labels longer than two letters, or written with a colon, count at once. Shorter ones need a
  // next word with a digit, '+' or '@', so the "M." of "Frankfurt a. M." at the line's end is no
  // label, while the "M" of "M 0171 ..." is.
  if (bare.size() > 2 || colon) return true;
  if (m + 1 >= words.size()) return false;
  const std::string_view next = View(t, words[m + 1]);
  return HasDigit(next) || next.front() == '+' || next.find('@') != std::string_view::npos;
}

}  // namespace

// Accepts one to three groups of one to four digits. Each group may be followed by one ASCII
// letter, and groups are joined by '-', '/' or an en dash; trailing ',', '.' and ';' are ignored.
// Example: "12a" and "3-5" pass; "12ab", "12345" and "3-" fail, and an empty word has no group.
bool IsHouseNumber(std::string_view w) {
  while (!w.empty() && std::strchr(",.;", w.back())) w.remove_suffix(1);
  std::size_t i = 0;
  int groups = 0;
  while (i < w.size()) {
    const std::size_t start = i;
    while (i < w.size() && IsAsciiDigit(w[i])) ++i;
    if (i == start || i - start > 4) return false;
    if (i < w.size() && IsAsciiLetter(w[i])) ++i;  // 12a
    if (i < w.size() && IsAsciiLetter(w[i])) return false;
    ++groups;
    if (i == w.size()) break;
    if (w[i] == '-' || w[i] == '/') {
      ++i;
    } else if (w.compare(i, 3, "\xe2\x80\x93") == 0) {
      i += 3;
    } else {
      return false;
    }
    if (i == w.size()) return false;
  }
  return groups >= 1 && groups <= 3;
}

bool FindPostal(const std::string& t, Range part, FoundPostal& found) {
  const std::vector<Range> words = Words(t, part);
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string_view w = View(t, words[k]);
    std::size_t at = CodeInWord(w);
    if (at == std::string_view::npos) continue;
    // Covers "D - 12345", where the country code and the dash are separate words.
    const bool dashed = k >= 2 && (View(t, words[k - 1]) == "-" || View(t, words[k - 1]) == "\xe2\x80\x93") &&
                        IsCountryCodeWord(View(t, words[k - 2]));
    const bool countryBefore = dashed || (k >= 1 && IsCountryCodeWord(View(t, words[k - 1])));
    // A code counts at the part's start (after a country code, if one is written), after a house
    // number ("Hauptstr. 5 12345 Berlin"), or after a word ending in a colon; anywhere else the
    // next word is tried.
    const bool placeOk = k == 0 || (k == 1 && countryBefore) || (k == 2 && dashed) ||
                         IsHouseNumber(View(t, words[k - 1])) ||
                         (k >= 1 && View(t, words[k - 1]).back() == ':');
    if (!placeOk) continue;
    // The locality: words with a capital, joined by the small words of
    // place names ("am Main", "an der Donau"), a bracket ("(Saale)").
    std::size_t first = k + 1, last = k + 1;
    // At most six words after the code are read for the locality.
    for (std::size_t m = k + 1; m < words.size() && m < k + 7; ++m) {
      const std::string_view lw = View(t, words[m]);
      const std::string f = FoldedBare(t, words[m]);
      if (f.empty()) break;
      // A country name ends the locality only after its first word.
      if (IsCountryName(f) && m > first) break;
      if (IsLabelAt(t, words, m) || IsRegisterWord(f) || HasDigit(lw) || lw.find('@') != std::string_view::npos ||
          LegalFormAt(f) == f.size())
        break;
      const bool bracket = lw.front() == '(';
      if (bracket && lw.find(')') == std::string_view::npos) break;
      if (m == first) {
        if (!StartsWithCapital(lw)) break;
      } else if (!StartsWithCapital(lw) && !bracket && !IsLocalityConnector(f) &&
                 !(lw.front() == '-' || lw.front() == '/')) {
        break;
      }
      last = m + 1;
      const char endChar = lw.back();
      // A word that ends in a comma or semicolon is the locality's last word.
      if (endChar == ',' || endChar == ';') break;
    }
    // A locality does not end with a connecting word.
    while (last > first && IsLocalityConnector(FoldedBare(t, words[last - 1])) &&
           View(t, words[last - 1]).back() != '.')
      --last;
    // A code without a locality is skipped, and the search goes on with the following words.
    if (last <= first) continue;
    Range locality{words[first].begin, words[last - 1].end};
    locality = Trim(t, locality, ",;:");
    if (locality.Empty() || !HasLetter(View(t, locality))) continue;
    found.code = Range{words[k].begin + at, words[k].end};
    found.locality = locality;
    // The whole match begins at the country code when one is written before the code.
    found.whole = Range{dashed ? words[k - 2].begin : countryBefore ? words[k - 1].begin : words[k].begin,
                        locality.end};
    return true;
  }
  return false;
}

bool FindStreet(const std::string& t, Range part, bool postalFollows, Range& street) {
  std::vector<Range> words = Words(t, part);
  // A label before the street ("Anschrift: Hauptstr. 5").
  for (std::size_t k = 0; k < words.size() && k < 4; ++k)
    if (View(t, words[k]).back() == ':') {
      words.erase(words.begin(), words.begin() + std::ptrdiff_t(k + 1));
      break;
    }
  // Scanning back from the second-to-last word, everything up to and including the last whole
  // legal form is dropped, so "Muster GmbH Hauptstr. 5" keeps "Hauptstr. 5"; the last word itself
  // is not checked.
  for (std::size_t k = words.size(); k-- > 1;) {
    const std::string f = FoldedBare(t, words[k - 1]);
    if (LegalFormAt(f) == f.size() && !f.empty()) {
      words.erase(words.begin(), words.begin() + std::ptrdiff_t(k));
      break;
    }
  }
  // A lone street word without a number is accepted only when a postal line follows.
  if (words.size() == 1 && postalFollows) {
    const std::string_view w = View(t, words[0]);
    const std::string f = FoldedBare(t, words[0]);
    if (StartsWithCapital(w) && !HasDigit(w) && IsStreetWord(f) && !IsOrganisationWord(f) &&
        !IsPostBoxWord(f) && w.back() != ':' && w.find('@') == std::string_view::npos) {
      street = Trim(t, words[0], ",;");
      return true;
    }
  }
  // "Hauffstr.1", "Musterstraße12": the house number glued to its street word.
  if (!words.empty() && words.size() <= 4) {
    const std::string_view last = View(t, words.back());
    const std::size_t digit = last.find_first_of("0123456789");
    bool capitalised = true;
    for (const Range& w : words)
      if (&w != &words.back() && !StartsWithCapital(View(t, w)) && !IsLocalityConnector(FoldedBare(t, w)))
        capitalised = false;
    const Range number =
        digit == std::string_view::npos ? Range{} : Trim(t, Range{words.back().begin + digit, words.back().end}, ",;");
    // The digits must start at index three or later, and the text before them must be a street
    // word. Example: "Hauffstr.1" splits at index 9 into "Hauffstr." and "1".
    if (digit != std::string_view::npos && digit >= 3 && capitalised && StartsWithCapital(View(t, words[0])) &&
        IsHouseNumber(View(t, number)) && IsStreetWord(Fold(last.substr(0, digit)))) {
      street = Trim(t, Range{words[0].begin, words.back().end}, ",;");
      return true;
    }
  }
  if (words.size() < 2 || words.size() > 9) return false;
  // The house number: the last word, or "12 a", or "3 - 5".
  std::size_t numberStart = words.size() - 1;
  // A lone letter after a house number ("12 a") moves the number's start back one word; any other
  // last word that is no house number fails.
  if (!IsHouseNumber(View(t, words[numberStart]))) {
    const std::string_view last = View(t, words[numberStart]);
    if (numberStart >= 2 && last.size() == 1 && IsAsciiLetter(last[0]) &&
        IsHouseNumber(View(t, words[numberStart - 1])))
      --numberStart;
    else
      return false;
  } else if (numberStart >= 3 && (View(t, words[numberStart - 1]) == "-" ||
                                  View(t, words[numberStart - 1]) == "\xe2\x80\x93") &&
             IsHouseNumber(View(t, words[numberStart - 2]))) {
    // For "3 - 5", a dash word between two house numbers moves the start back two words.
    numberStart -= 2;
  }
  if (numberStart == 0) return false;
  bool streetWord = false, digitInName = false;
  for (std::size_t k = 0; k < numberStart; ++k) {
    const std::string_view w = View(t, words[k]);
    const std::string f = FoldedBare(t, words[k]);
    if (IsStreetWord(f)) streetWord = true;
    if (HasDigit(w)) digitInName = true;
    if (LegalFormAt(f) == f.size() || IsPostBoxWord(f) || IsRegisterWord(f) || IsNoPhoneWord(f) ||
        PhoneLabelAtEnd(f) || w.find('@') != std::string_view::npos || w.back() == ',')
      return false;
  }
  const std::string_view firstWord = View(t, words[0]);
  if (!StartsWithCapital(firstWord) && !IsLocalityConnector(FoldedBare(t, words[0]))) return false;
  // A digit before the house number is allowed only with a street word, as in "Straße des 17. Juni
  // 5".
  if (digitInName && !streetWord) return false;
  // Without a street word, a postal line must follow and at most four words may stand before the
  // house number.
  if (!streetWord && (!postalFollows || numberStart > 4)) return false;
  street = Range{words[0].begin, words.back().end};
  street = Trim(t, street, ",;");
  while (street.end > street.begin && t[street.end - 1] == '.') --street.end;
  return true;
}

bool FindPostBox(const std::string& t, Range part, Range& box) {
  const std::vector<Range> words = Words(t, part);
  std::size_t k = 0;
  // Up to three label words ending in a colon may stand before the post-box word.
  while (k < words.size() && k < 3 && View(t, words[k]).back() == ':' && !IsPostBoxWord(FoldedBare(t, words[k])))
    ++k;
  if (k >= words.size() || !IsPostBoxWord(FoldedBare(t, words[k]))) return false;
  std::size_t m = k + 1;
  // An optional "box" right after the post-box word is skipped.
  if (m < words.size() && FoldedBare(t, words[m]) == "box") ++m;
  std::size_t last = m;
  // Then come as many digit-only words as follow, with commas and semicolons at their ends
  // ignored, and at least one is needed. Example: "Postfach 10 20 30" covers all three groups.
  while (last < words.size() && AllDigits(std::string_view(View(t, words[last])).substr(
                                    0, View(t, words[last]).find_last_not_of(",;") + 1)))
    ++last;
  if (last == m) return false;
  box = Trim(t, Range{words[k].begin, words[last - 1].end}, ",;");
  return true;
}

}  // namespace vc::textaddr

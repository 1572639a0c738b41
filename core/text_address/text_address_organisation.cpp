#include "core/text_address/text_address_organisation.h"

#include <cstring>
#include <vector>

#include "core/text_address/text_address_tables.h"

namespace vc::textaddr {

namespace {

std::string_view View(const std::string& t, Range r) { return std::string_view(t.data() + r.begin, r.Size()); }

std::string FoldedWord(const std::string& t, Range r) {
  std::string f = Fold(View(t, r));
  while (!f.empty() && std::strchr(",;:()\"", f.back())) f.pop_back();
  while (!f.empty() && std::strchr("(\"", f.front())) f.erase(0, 1);
  return f;
}

bool IsNameJoiner(const std::string& f) {
  static const char* const kJoiners[] = {"und", u8"für", "der", "des", "die", "das", "von", "vom", "am",
                                         "an", "im", "in", "zu", "zur", "zum", "&", "+", "-", "and",
                                         "of", "the", "for", "auf", "bei", "mit", "dem", "den", "u.",
                                         "\xe2\x80\x93", "/"};
  for (const char* j : kJoiners)
    if (f == j) return true;
  return false;
}

// "Der Muster GmbH ..." at a sentence's start: the article is no part of the name.
// "Fa." and "Firma" only say that a company's name follows.
bool IsLeadingArticle(const std::string& f) {
  return f == "der" || f == "die" || f == "das" || f == "den" || f == "dem" || f == "the" ||
         f == "fa." || f == "firma";
}

// A form that is also a short word is taken only as it is written in names:
// with a capital ("AG", "eG", "Ltd").
bool WrittenAsForm(std::string_view written, std::size_t formLength) {
  if (formLength > 4) return true;
  for (std::size_t i = 0; i < formLength && i < written.size(); ++i)
    if (written[i] >= 'A' && written[i] <= 'Z') return true;
  return false;
}

// "Huber & Partner Steuerberatung GmbH": a form inside the name ("&
// Partner") is followed by more of it and a further form; the name ends
// with the last one.
std::size_t ExtendToLastForm(const std::string& t, const std::vector<Range>& words, std::size_t k,
                             std::size_t end) {
  for (std::size_t m = k + 1; m < words.size() && m < k + 8; ++m) {
    if (words[m].begin < end) continue;
    const std::string_view w = View(t, words[m]);
    const std::size_t n = LegalFormAt(Fold(std::string_view(t.data() + words[m].begin,
                                                            std::min<std::size_t>(48, t.size() - words[m].begin))));
    if (n && WrittenAsForm(w, n) && words[m].begin + n <= words.back().end) {
      end = words[m].begin + n;
      continue;
    }
    if (!(StartsWithCapital(w) || IsNameJoiner(FoldedWord(t, words[m])))) break;
  }
  return end;
}

}  // namespace

bool FindLegalName(const std::string& t, Range part, Range& name) {
  const std::vector<Range> words = Words(t, part);
  // Back from the word at k over the capitalised words and the small words
  // that join them: where the name begins.
  auto nameStart = [&](std::size_t k) {
    std::size_t first = k;
    while (first > 0) {
      const std::string_view w = View(t, words[first - 1]);
      const std::string f = FoldedWord(t, words[first - 1]);
      if (w.back() == ':' || w.back() == ',' || w.back() == ';' || f.empty()) break;
      if (!(StartsWithCapital(w) || IsAsciiDigit(w[0]) || w[0] == '"' || w[0] == '(' ||
            static_cast<unsigned char>(w[0]) == 0xE2 || IsNameJoiner(f)))
        break;
      if (IsRegisterWord(f)) break;
      if (IsLeadingArticle(f) && first < k) break;
      --first;
    }
    return first;
  };
  for (std::size_t k = 0; k < words.size(); ++k) {
    // "Raabe Verlags-GmbH": the form joined to the name's last word.
    {
      const std::string_view w = View(t, words[k]);
      const std::size_t hyphen = w.rfind('-');
      if (hyphen != std::string_view::npos && hyphen >= 2 && StartsWithCapital(w)) {
        const Range form = Trim(t, Range{words[k].begin + hyphen + 1, words[k].end}, ",;:");
        const std::string f = Fold(View(t, form));
        const std::size_t n = f.empty() ? 0 : LegalFormAt(f);
        if (n && n == f.size() && WrittenAsForm(View(t, form), n)) {
          std::size_t first = nameStart(k);
          while (first < k && (IsNameJoiner(FoldedWord(t, words[first])) ||
                               IsLeadingArticle(FoldedWord(t, words[first]))))
            ++first;
          name = Trim(t, Range{words[first].begin, form.end}, ",;:");
          return true;
        }
      }
    }
    if (k == 0) continue;
    const Range from{words[k].begin, part.end};
    std::string_view written = View(t, from);
    // "(haftungsbeschränkt)" and "„Muster“ GmbH": a quote or bracket before
    // the form is no part of it.
    // The longest legal form is a few dozen bytes: no need to fold the rest.
    const std::string folded = Fold(written.substr(0, 48));
    const std::size_t n = LegalFormAt(folded);
    if (n == 0) continue;
    // A part that is nothing but the name ("diecknet UG
    // (haftungsbeschränkt)", "a&o kreston audit ag") is taken whole, in any
    // letter case; within longer text the name is its capitalised words.
    bool wholePart = k <= 6 && Trim(t, Range{words[k].begin + n, part.end}, ".,;:").Empty();
    // ... but not a sentence: its words mix small and capital letters
    // ("Diese Website betreibt die Muster GmbH").
    bool small = false, capital = false;
    for (std::size_t m = 0; m < k; ++m) {
      const std::string_view w = View(t, words[m]);
      if (IsNameJoiner(FoldedWord(t, words[m]))) continue;
      (StartsWithCapital(w) || !IsLetterByte(w[0]) ? capital : small) = true;
    }
    if (small && capital) wholePart = false;
    if (!wholePart && !WrittenAsForm(written, n)) continue;
    if (wholePart && !(View(t, words[0]).back() == ':')) {
      bool plain = true;
      for (std::size_t m = 0; m < k; ++m)
        if (IsRegisterWord(FoldedWord(t, words[m])) || View(t, words[m]).back() == ':') plain = false;
      if (plain) {
        name = Trim(t, Range{words[0].begin, words[k].begin + n}, ",;:");
        std::size_t first = 0;
        while (first < k && IsLeadingArticle(FoldedWord(t, words[first]))) ++first;
        name.begin = words[first].begin;
        name.end = ExtendToLastForm(t, words, k, name.end);
        name = Trim(t, name, ",;:");
        return true;
      }
    }
    // The name: back over capitalised words and the words that join them.
    std::size_t first = nameStart(k);
    while (first < k && (IsNameJoiner(FoldedWord(t, words[first])) || IsLeadingArticle(FoldedWord(t, words[first]))))
      ++first;
    if (first == k) continue;
    name = Range{words[first].begin, ExtendToLastForm(t, words, k, words[k].begin + n)};
    name = Trim(t, name, ",;:");
    return true;
  }
  return false;
}

bool HasOrganisationWord(const std::string& t, Range part) {
  for (const Range& w : Words(t, part))
    if (IsOrganisationWord(FoldedWord(t, w))) return true;
  return false;
}

}  // namespace vc::textaddr

#pragma once
// Finding cards in a list as the user types: by name, organisation and
// locality, without regard to letter case, accents or the spelling of
// umlauts. An umlaut typed as "ü" or "ue" finds "ü" and "ue"; a plain vowel
// finds the umlaut letter too ("muller" and "mueller" find "Müller", "koln"
// finds "Köln", "jose" finds "José"), but not the spelling "ue" ("muller"
// does not find "Mueller").
#include <cstddef>
#include <string>
#include <vector>

#include "core/vcard/vcard_card_list.h"

namespace vc {

class CardSearch {
 public:
  // Prepares the cards for searching; keeps no reference to them.
  explicit CardSearch(const std::vector<CardSummary>& cards);

  // The indexes of the cards, in list order, that every word of the query
  // (words are separated by blanks) finds in their name, organisation or
  // locality; every card for a query without words.
  std::vector<std::size_t> Matches(const std::string& query) const;

 private:
  // A text in three forms that compare without regard to case and accents:
  // umlauts as plain vowels ("koln"), as vowel and "e" ("koeln"), and the
  // second with every "ae", "oe", "ue" shortened ("koln" from "Koeln").
  // The last two count only for a word that holds an umlaut or such a
  // pair: "el" must not find the "ue" of "Müller".
  struct Folded {
    std::string plain, spelled, shortened;
    bool spellsUmlauts = false;
  };
  static Folded Fold(const std::string& text);
  static bool Finds(const Folded& haystack, const Folded& word);

  std::vector<Folded> cards_;
};

}  // namespace vc

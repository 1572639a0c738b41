#include "core/vcard/vcard_card_search.h"

namespace vc {

namespace {

// How a Windows-1252 letter compares: its lower-case base letter(s), and the
// vowel an umlaut stands for (0 for any other letter).
struct LetterFold {
  const char* base;
  char umlaut;
};

LetterFold FoldLetter(unsigned char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
  // Upper-case letters of the second half lie 0x20 below their lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0xE4: return {"a", 'a'};  // ä
    case 0xF6: return {"o", 'o'};  // ö
    case 0xFC: return {"u", 'u'};  // ü
    case 0xDF: return {"ss", 0};   // ß
    case 0xE6: return {"ae", 0};   // æ
    case 0x8C: case 0x9C: return {"oe", 0};  // Œ œ
    case 0xFE: return {"th", 0};   // þ
    case 0x8A: case 0x9A: return {"s", 0};   // Š š
    case 0x8E: case 0x9E: return {"z", 0};   // Ž ž
    case 0x9F: case 0xFD: case 0xFF: return {"y", 0};
    case 0xE7: return {"c", 0};
    case 0xF0: return {"d", 0};
    case 0xF1: return {"n", 0};
    case 0xF8: return {"o", 0};
    default: break;
  }
  if (c >= 0xE0 && c <= 0xE5) return {"a", 0};
  if (c >= 0xE8 && c <= 0xEB) return {"e", 0};
  if (c >= 0xEC && c <= 0xEF) return {"i", 0};
  if (c >= 0xF2 && c <= 0xF5) return {"o", 0};
  if (c >= 0xF9 && c <= 0xFB) return {"u", 0};
  return {nullptr, 0};
}

std::string ShortenUmlautSpellings(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    const char c = text[i];
    if ((c == 'a' || c == 'o' || c == 'u') && i + 1 < text.size() && text[i + 1] == 'e') ++i;
  }
  return out;
}

}  // namespace

CardSearch::Folded CardSearch::Fold(const std::string& text) {
  Folded folded;
  folded.plain.reserve(text.size());
  folded.spelled.reserve(text.size());
  for (char raw : text) {
    const LetterFold letter = FoldLetter(static_cast<unsigned char>(raw));
    if (!letter.base) {
      const char c = raw >= 'A' && raw <= 'Z' ? char(raw - 'A' + 'a') : raw;
      folded.plain += c;
      folded.spelled += c;
    } else {
      folded.plain += letter.base;
      folded.spelled += letter.base;
      if (letter.umlaut) folded.spelled += 'e';
    }
  }
  folded.shortened = ShortenUmlautSpellings(folded.spelled);
  folded.spellsUmlauts = folded.shortened.size() != folded.plain.size() ||
                         folded.spelled.size() != folded.plain.size();
  return folded;
}

bool CardSearch::Finds(const Folded& haystack, const Folded& word) {
  if (haystack.plain.find(word.plain) != std::string::npos) return true;
  return word.spellsUmlauts && (haystack.spelled.find(word.spelled) != std::string::npos ||
                                haystack.shortened.find(word.shortened) != std::string::npos);
}

CardSearch::CardSearch(const std::vector<CardSummary>& cards) {
  cards_.reserve(cards.size());
  // A line break never stands in an address line, so no word is found
  // across two fields.
  for (const CardSummary& card : cards)
    cards_.push_back(Fold(card.name + "\n" + card.organisation + "\n" + card.locality));
}

std::vector<std::size_t> CardSearch::Matches(const std::string& query) const {
  std::vector<Folded> words;
  std::size_t start = 0;
  while (start < query.size()) {
    const std::size_t end = query.find_first_of(" \t\r\n", start);
    const std::size_t stop = end == std::string::npos ? query.size() : end;
    if (stop > start) words.push_back(Fold(query.substr(start, stop - start)));
    start = stop + 1;
  }
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    bool all = true;
    for (const Folded& word : words) all = all && Finds(cards_[i], word);
    if (all) found.push_back(i);
  }
  return found;
}

}  // namespace vc

// The card reader on arbitrary file bytes: it must never crash, and throws
// (vc::Error) only for a text without any card, which the list then shows
// as empty. Otherwise it hands back 44 lines of which none holds a line
// break or exceeds the line bound, card i read by its index is the card the
// list shows at i, there is no card past the list, and a search finds cards
// of the list only. Inputs that declare a CHARSET, or hold Cyrillic and
// Greek, reach the conversion and transliteration of every card
// (the corpus holds such cards).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/error.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_card_list.h"
#include "core/vcard/vcard_card_search.h"
#include "core/vcard/vcard_reader.h"

namespace {

void CheckRecord(const std::vector<std::string>& lines) {
  if (lines.size() != std::size_t(vc::kAddressLineCount) || lines[0] != "2") std::abort();
  for (const auto& line : lines)
    if (line.find_first_of("\r\n") != std::string::npos || line.size() > vc::kMaxAddressLineLength)
      std::abort();
}

bool OnOneLine(const vc::CardSummary& card) {
  for (const std::string* text : {&card.name, &card.detail, &card.organisation, &card.locality})
    if (text->find_first_of("\r\n") != std::string::npos) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Let the size move one target across the edges of the twenty lines.
  const vc::ContactTargets targets{int(size % 23) - 2, 1, 1, 19};
  const std::vector<vc::CardSummary> cards = vc::ListVCardsFromBytes(bytes);
  if (cards.empty()) {
    try {
      vc::ReadVCardAddressLinesFromBytes(bytes, targets);
      std::abort();
    } catch (const vc::Error&) {
    }
    return 0;
  }
  CheckRecord(vc::ReadVCardAddressLinesFromBytes(bytes, targets));
  for (const vc::CardSummary& card : cards)
    if (!OnOneLine(card)) std::abort();
  const std::size_t index = size % cards.size();
  const std::vector<std::string> chosen = vc::ReadVCardAddressLinesFromBytes(bytes, targets, index);
  CheckRecord(chosen);
  if (!(vc::SummarizeAddressLines(chosen) == cards[index])) std::abort();
  try {
    vc::ReadVCardAddressLinesFromBytes(bytes, targets, cards.size());
    std::abort();
  } catch (const vc::Error&) {
  }

  const vc::CardSearch search(cards);
  std::size_t previous = 0;
  bool first = true;
  for (std::size_t found : search.Matches(std::string(bytes.substr(0, 24)))) {
    if (found >= cards.size() || (!first && found <= previous)) std::abort();
    previous = found;
    first = false;
  }
  return 0;
}

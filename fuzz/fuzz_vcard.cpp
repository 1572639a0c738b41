// The card reader on arbitrary file bytes: it must never crash, and throws
// (vc::Error) only for a text without any card, which the list then shows
// as empty. Otherwise it hands back 44 lines of which none holds a line
// break or exceeds the line bound, card i read by its index is the card the
// list shows at i, there is no card past the list, and a search finds cards
// of the list only. Inputs that declare a CHARSET, or hold Cyrillic and
// Greek, reach the conversion and transliteration of every card
// (the corpus holds such cards).
//
// The line model (core/vcard/vcard_lines.*, which searches line ends many
// bytes at a time) must give the cards and lines that a plain split of the
// same bytes gives (tests/support/plain_card_lines.h), for every line
// wanted, for the reader's lines, and for lines chosen by the input; the
// same holds for the line model built without SSE2, as the 32-bit module
// runs it. And every line it gives is taken apart into name, parameters and
// value, and told quoted-printable or not, as the plain rules tell it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/error.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_card_list.h"
#include "core/vcard/vcard_card_search.h"
#include "core/vcard/vcard_lines.h"
#include "core/vcard/vcard_property.h"
#include "core/vcard/vcard_reader.h"
#include "tests/support/plain_card_lines.h"

// The line model once more, as a build without SSE2 has it (the shipped
// 32-bit module): its generic vector code in place of the SSE2 intrinsics.
#undef __SSE2__
#define ForEachCardLines ForEachCardLinesWithoutSse2
#define FirstCardLines FirstCardLinesWithoutSse2
#include "core/vcard/vcard_lines.cpp"
#undef ForEachCardLines
#undef FirstCardLines

namespace {

void CheckRecord(const std::vector<std::string>& lines) {
  if (lines.size() != std::size_t(vc::kAddressLineCount) || lines[0] != "2") std::abort();
  for (const auto& line : lines)
    if (line.find_first_of("\r\n") != std::string::npos || line.size() > vc::kMaxAddressLineLength)
      std::abort();
}

using Cards = std::vector<std::vector<std::string>>;

template <class ForEach>
Cards Collect(ForEach&& forEach, std::string_view bytes, const std::function<bool(std::string_view)>& wanted) {
  Cards cards;
  forEach(bytes, wanted, [&cards](std::vector<std::string>&& lines) {
    cards.push_back(std::move(lines));
    return true;
  });
  return cards;
}

void CheckLineModel(std::string_view bytes, const std::function<bool(std::string_view)>& wanted) {
  const Cards plain = vc::test::PlainCardLines(bytes, wanted);
  if (Collect(vc::ForEachCardLines, bytes, wanted) != plain) std::abort();
  if (Collect(vc::ForEachCardLinesWithoutSse2, bytes, wanted) != plain) std::abort();
  const std::vector<std::string> first = plain.empty() ? std::vector<std::string>() : plain[0];
  if (vc::FirstCardLines(bytes, wanted) != first) std::abort();
}

// Name, parameters, value and quoted-printable of a line, by the parser and
// by the plain rules.
void CheckLineRules(const std::string& line) {
  const vc::CardProperty property = vc::ParseCardProperty(line);
  const vc::test::plain_lines_detail::Property plain = vc::test::plain_lines_detail::Parse(line);
  if (property.name != plain.name || property.parameters != plain.parameters ||
      property.value != plain.value || property.hasValue != plain.hasValue)
    std::abort();
  const bool quotedPrintable = vc::test::plain_lines_detail::DeclaresQuotedPrintable(plain.parameters);
  if (vc::IsQuotedPrintable(property) != quotedPrintable) std::abort();
  if (vc::DeclaredValueEncoding(property.parameters).quotedPrintable != quotedPrintable) std::abort();
}

bool OnOneLine(const vc::CardSummary& card) {
  for (const std::string* text : {&card.name, &card.detail, &card.organisation, &card.locality})
    if (text->find_first_of("\r\n") != std::string::npos) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckLineModel(bytes, [](std::string_view) { return true; });
  CheckLineModel(bytes, vc::IsImportedProperty);
  // Names wanted by their first letter, chosen by the input's last byte:
  // unwanted lines take the line model's short way past their folds.
  const char letter = size == 0 ? 'N' : char(data[size - 1]);
  CheckLineModel(bytes, [letter](std::string_view name) { return !name.empty() && (name[0] | 0x20) == (letter | 0x20); });
  for (const auto& card : vc::test::PlainCardLines(bytes, [](std::string_view) { return true; }))
    for (const std::string& line : card) CheckLineRules(line);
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

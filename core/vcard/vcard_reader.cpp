#include "core/vcard/vcard_reader.h"

#include "core/base/error.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_card_text.h"

namespace vc {

namespace {

std::vector<std::string> AddressLinesOfCard(const CardFileText& text, const ContactTargets& targets,
                                            std::size_t cardIndex, const std::string& fileName) {
  std::optional<std::vector<std::string>> cardLines = text.Card(cardIndex);
  // An empty file, or one without any card, must not import an empty address.
  if (!cardLines && cardIndex == 0) throw Error(UnreadableCardFileMessage(fileName));
  if (!cardLines)
    throw Error("Die Vcard-Datei enthält keinen Kontakt Nr. " + std::to_string(cardIndex + 1) + ".");
  return AddressLinesFromCardLines(*cardLines, targets);
}

}  // namespace

std::vector<std::string> ReadVCardAddressLinesFromBytes(std::string_view bytes,
                                                        const ContactTargets& targets,
                                                        std::size_t cardIndex) {
  return AddressLinesOfCard(CardFileText(bytes), targets, cardIndex, std::string());
}

std::vector<std::string> ReadVCardAddressLines(const std::string& fileName,
                                               const ContactTargets& targets,
                                               std::size_t cardIndex) {
  // A UTF-16 card is converted in memory: a copy on disk would leave the
  // whole address book behind in the host's folder after every import.
  return AddressLinesOfCard(CardFileText(ReadCardFile(fileName)), targets, cardIndex, fileName);
}

}  // namespace vc

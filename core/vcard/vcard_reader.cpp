#include "core/vcard/vcard_reader.h"

#include "core/base/error.h"
#include "core/platform/paths.h"
#include "core/platform/platform.h"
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
  const std::string bytes = ReadCardFile(fileName);
  const CardFileText text(bytes);
  // A look at the converted text for whoever wonders what was imported; the
  // import itself does not need it, so a failed write is no failure.
  if (text.Converted())
    CurrentPlatform().WriteFile(GetPluginTempFolder() + "00.TXT", text.ConvertedText());
  return AddressLinesOfCard(text, targets, cardIndex, fileName);
}

}  // namespace vc

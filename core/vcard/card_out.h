#pragma once
// What the window gives out of the host's record: the card and the QR code
// a phone reads it from. Giving an address out changes nothing of the
// record or the map.
#include <optional>
#include <string>
#include <vector>

#include "core/qr/qr_code.h"
#include "core/vcard/vcard_reader.h"

namespace vc {

// Said on the tab (and by calchost export) instead of the code.
inline constexpr const char* kCardTooLongForQrMessage =
    "Die Adresse ist zu lang f\xFCr einen QR-Code. Speichern, Kopieren und Ziehen gehen trotzdem.";

struct CardOut {
  std::string card;  // WriteVCard's bytes, UTF-8
  std::string fileName;  // CardFileName, ANSI
  // The smallest version at level M that holds the card; empty when even
  // version 40 does not.
  std::optional<qr::QrCode> code;
};

// The card of the record with its file name and code. Throws only what
// the encoder throws besides QrTooLong (nothing for a sound record).
CardOut MakeCardOut(const std::vector<std::string>& lines, const ContactTargets& targets);

}  // namespace vc

#include "core/vcard/card_out.h"

#include "core/vcard/vcard_writer.h"

namespace vc {

CardOut MakeCardOut(const std::vector<std::string>& lines, const ContactTargets& targets) {
  CardOut out;
  out.card = WriteVCard(lines, targets);
  out.fileName = CardFileName(lines);
  // Level M: a phone's camera reads a printout or a screen with a few
  // smudges, and the common cards still fit in a small symbol.
  try {
    out.code = qr::QrCode::EncodeBytes(out.card, qr::ErrorCorrection::Medium);
  } catch (const qr::QrTooLong&) {
    out.code.reset();
  }
  return out;
}

}  // namespace vc

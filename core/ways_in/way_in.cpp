#include "core/ways_in/way_in.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/platform/cp1252.h"
#include "core/text_address/text_address.h"
#include "core/ways_in/card_books.h"

namespace vc {

namespace {

// The text formats an address is taken from, best first. Card text
// (text/vcard) that holds no card is nobody's address.
const ui::DropFormat kAddressTextFormats[] = {ui::DropFormat::UnicodeText,
                                              ui::DropFormat::AnsiText};

}  // namespace

std::string DropTextToUtf8(std::string_view bytes, ui::DropFormat format, std::size_t limit) {
  // Each character gives at least one byte of UTF-8: limit + 1 characters
  // are enough to cross the limit.
  const std::size_t characters = limit + 1;
  std::u16string wide;
  if (format == ui::DropFormat::UnicodeText) {
    if (bytes.substr(0, 2) == "\xFF\xFE") bytes.remove_prefix(2);
    const std::size_t units = std::min(bytes.size() / 2, characters);
    wide.reserve(units);
    for (std::size_t i = 0; i < units; ++i)
      wide += char16_t(static_cast<unsigned char>(bytes[2 * i]) |
                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  } else {
    const std::size_t count = std::min(bytes.size(), characters);
    wide.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
      wide += Cp1252ToUnicode(static_cast<unsigned char>(bytes[i]));
  }
  // A surrogate without its partner becomes U+FFFD there.
  return Utf16ToUtf8(wide);
}

bool OffersText(ui::DropData& data) {
  try {
    for (ui::DropFormat format : kAddressTextFormats)
      if (data.Offers(format)) return true;
  } catch (const std::exception&) {
  }
  return false;
}

std::string BroughtText(ui::DropData& data, std::size_t limit) {
  for (ui::DropFormat format : kAddressTextFormats) {
    if (!data.Offers(format)) continue;
    std::string bytes;
    try {
      bytes = data.Text(format, kMaxCardBookBytes);
    } catch (const std::exception& e) {
      throw Error(e.what());
    }
    return DropTextToUtf8(bytes, format, limit);
  }
  throw Error("Kein Text.");
}

WayIn WayInOf(ui::DropData& data) {
  if (CardDropKindOf(data) != CardDropKind::None) return WayIn::Cards;
  try {
    if (!OffersText(data)) return WayIn::None;
    if (HoldsAddressElement(BroughtText(data, kMaxAddressTextBytes))) return WayIn::AddressText;
  } catch (const std::exception&) {
  }
  return WayIn::None;
}

}  // namespace vc

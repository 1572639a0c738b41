#pragma once
// What the user brings by a drop or a paste, sorted in one place above the
// readers: cards go to the card import (card_books.h), other text that
// holds an address element to the address from text
// (core/text_address/text_address.h), anything else nowhere. The readers
// read bytes and know nothing of drops or the clipboard.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/ui/drop_target.h"

namespace vc {

enum class WayIn { None, Cards, AddressText };

// Cards first (CardDropKindOf), then text holding an address element
// (HoldsAddressElement). Cheap enough to answer every drag: no more of a
// text than the recogniser reads is converted. Never throws: data that
// cannot be asked counts as none.
WayIn WayInOf(ui::DropData& data);

// True when the data offers text at all (Unicode or ANSI text): a paste of
// text that holds nothing is told so, a paste of anything else is not.
bool OffersText(ui::DropData& data);

// The offered text for the recogniser, as UTF-8: the Unicode text, else the
// ANSI text (Windows-1252). Converted no further than `limit` bytes and
// the character that crosses it, so a longer text shows as longer than
// the recogniser reads. Throws vc::Error when the source refuses the text,
// offers none, or holds more than kMaxCardBookBytes.
std::string BroughtText(ui::DropData& data, std::size_t limit);

// Text bytes as DropData::Text gives them, into UTF-8: UnicodeText as
// UTF-16 little-endian after the mark FF FE (a lone surrogate becomes
// U+FFFD), AnsiText and CardText as Windows-1252. Converted as BroughtText
// says; never throws.
std::string DropTextToUtf8(std::string_view bytes, ui::DropFormat format, std::size_t limit);

}  // namespace vc

#pragma once
// Whether bytes hold a card: by a file's name, by the start of its bytes,
// or, for text, by a card anywhere in it. Reads bytes only; where they came
// from (a file, a drop, the clipboard) is sorted elsewhere.
#include <cstddef>
#include <string>
#include <string_view>

namespace vc {

// Enough of a file to see whether it starts with a card.
constexpr std::size_t kCardStartSpan = 256;

// A name that says "card" (".vcf", ".vcard", any letter case).
bool HasCardExtension(const std::string& name);
// The bytes start with BEGIN:VCARD (after a byte-order mark and blanks;
// 8-bit or UTF-16 text). Looks at no more than kCardStartSpan bytes.
bool StartsWithCard(std::string_view bytes);

// A file holds a card by its name, or else by its start.
bool HoldsCard(const std::string& name, std::string_view bytes);
// Text holds a card when a BEGIN:VCARD is followed by an END:VCARD (any
// letter case; 8-bit or UTF-16 text).
bool TextHoldsCard(std::string_view bytes);

}  // namespace vc

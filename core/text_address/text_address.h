#pragma once
// The address recogniser: plain text as people write it (an e-mail's
// signature, a web page's imprint, a letterhead) into the fields of an
// address. docs/text-address.md gives the conventions, which are what
// "right" means here.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/vcard/vcard_reader.h"

namespace vc {

// The most bytes of a text that are read: beyond them the window tells the
// user that the rest was not.
constexpr std::size_t kMaxAddressTextBytes = 64 * 1024;

// A stretch of the text, in bytes of the UTF-8 text that was recognised,
// that went into a field: the window marks it.
struct TextSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// Every text in Windows-1252, as the address lines hold them (characters
// outside it transliterated as for cards, then "?"), each within
// kMaxAddressLineLength. Several numbers or addresses of one kind are joined
// by " * " in the text's order.
struct TextAddress {
  std::string prefix, given, additional, family;
  std::string organisation;
  std::string street, postalCode, locality;
  std::string telephone, mobile, fax, email;
  std::vector<TextSpan> taken;  // in text order, not overlapping
  bool truncated = false;       // the text was longer than kMaxAddressTextBytes
  // True when any field is filled: an address element was found.
  bool Found() const;
};

// The text as UTF-8 (an invalid byte is taken as Windows-1252). Reads no
// more than kMaxAddressTextBytes. Never throws on any bytes.
TextAddress RecogniseAddress(std::string_view utf8Text);

// True when the text holds an address element: a postal code with a
// locality, a phone number or an e-mail address. Cheap enough for every
// drag; never throws.
bool HoldsAddressElement(std::string_view utf8Text);

// Exactly 44 address lines from the fields, as a card import lays them out
// (line 0 "2"; 2 prefix, 9 additional, 10 given, 11 family, 12
// organisation, 5 street, 6 postal code, 7 locality, 13 + target for the
// four contact kinds placed in the order fax, telephone, e-mail, mobile).
std::vector<std::string> AddressLinesFromTextAddress(const TextAddress& address,
                                                     const ContactTargets& targets);

}  // namespace vc

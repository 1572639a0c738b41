#pragma once
// The card of the host's address record: what the window gives out (saved,
// copied, dragged, shown as a QR code). The inverse of the import's rules
// (vcard_address_record.h), so that importing the card gives back the lines
// it carries.
#include <string>
#include <vector>

#include "core/vcard/vcard_reader.h"

namespace vc {

// True when the record (the address lines as the host hands them, line 0
// first) holds an address: any of lines 2, 5, 6, 7, 9, 10, 11, 12 or the
// lines of the four targets holds more than blanks. Missing lines count as
// empty; a target outside 0..19 names no line.
bool RecordHoldsAddress(const std::vector<std::string>& lines, const ContactTargets& targets);

// A vCard 3.0 of the record, UTF-8 without byte order mark, every line ended
// by CR LF, converted from the ANSI code page:
//   N from lines 11, 10, 9, 2 (family, given, additional, prefix); FN those
//   pieces joined by blanks, or line 12 when there is no name; ORG line 12;
//   ADR;TYPE=WORK street 5, locality 7, postal code 6; TEL;TYPE=WORK,VOICE,
//   TEL;TYPE=CELL, TEL;TYPE=FAX and EMAIL;TYPE=INTERNET from the target
//   lines, one property per value where a line joins several by " * ".
// Each text is taken as the import would give it back: without blanks
// around it, without control characters (a card has no way to carry them),
// cut at kMaxAddressLineLength. Values are escaped by RFC 6350 (backslash,
// comma, semicolon) and content lines longer than 75 octets are folded,
// never inside a UTF-8 sequence. Properties with nothing to say are left
// out; N and FN, which version 3.0 requires, are always there.
std::string WriteVCard(const std::vector<std::string>& lines, const ContactTargets& targets);

// The name a saved card is offered under, in the ANSI code page: given and
// family name ("Erika Mustermann.vcf"), else the organisation, else
// "Adresse.vcf". Characters a Windows file name cannot hold become "_";
// blanks and dots at the end go; the stem is at most 100 characters.
std::string CardFileName(const std::vector<std::string>& lines);

}  // namespace vc

#pragma once
// A person's name as written in a line: the salutation and titles before
// it (the prefix), given, further given and family names. Job titles,
// "i. A." and letters after the name are no part of it; "von", "van", "zu"
// begin the family name; "Nachname, Vorname" is understood.
#include <string>

#include "core/text_address/text_address_chars.h"

namespace vc::textaddr {

struct PersonName {
  std::string prefix, given, additional, family;  // UTF-8
  Range written;
};

enum class NameEvidence {
  // Under a heading that names a person, or as a signature's sender: any
  // run of capitalised words is a name.
  Told,
  // A line on its own: only a known given name, a salutation or a title
  // makes it a person's.
  Known,
};

// False when the stretch is no person's name under that evidence.
bool ReadPersonName(const std::string& text, Range r, NameEvidence evidence, PersonName& name);

}  // namespace vc::textaddr

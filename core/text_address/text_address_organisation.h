#pragma once
// An organisation's name up to its legal form ("Muster Bau GmbH & Co. KG",
// "Imkerverein e.V.", "UG (haftungsbeschränkt)"), and the lines without a
// legal form that name one ("Zahnarztpraxis am Markt").
#include <string>

#include "core/text_address/text_address_chars.h"

namespace vc::textaddr {

// The name that ends with a legal form in `part`, from the first word of
// the name (capitalised words and the small words names hold: "für", "und")
// to the form's end.
bool FindLegalName(const std::string& text, Range part, Range& name);

// A line that names an organisation without a legal form: one of its words
// is an organisation's ("Praxis", "Verein", "Hotel").
bool HasOrganisationWord(const std::string& text, Range part);

}  // namespace vc::textaddr

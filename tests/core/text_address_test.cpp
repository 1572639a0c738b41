// The recogniser's conventions, a table of cases each. Texts are UTF-8
// (u8 literals); the fields come in Windows-1252, as this tree's plain
// literals are.
#include "core/text_address/text_address.h"

#include <gtest/gtest.h>

#include <string>

#include "core/vcard/vcard_address_record.h"

namespace vc {
namespace {

using Field = std::string TextAddress::*;

struct Case {
  const char* text;
  Field field;
  const char* expected;
};

void ExpectCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const TextAddress address = RecogniseAddress(c.text);
    EXPECT_EQ(address.*c.field, c.expected) << c.text;
  }
}

constexpr Field kPrefix = &TextAddress::prefix;
constexpr Field kGiven = &TextAddress::given;
constexpr Field kAdditional = &TextAddress::additional;
constexpr Field kFamily = &TextAddress::family;
constexpr Field kOrganisation = &TextAddress::organisation;
constexpr Field kStreet = &TextAddress::street;
constexpr Field kPostal = &TextAddress::postalCode;
constexpr Field kLocality = &TextAddress::locality;
constexpr Field kTelephone = &TextAddress::telephone;
constexpr Field kMobile = &TextAddress::mobile;
constexpr Field kFax = &TextAddress::fax;
constexpr Field kEmail = &TextAddress::email;

TEST(text_address, the_person_is_the_sender_owner_or_representative) {
  ExpectCases({
      // The sender of a signature, not the managing director below.
      {u8"Viele Grüße\nJana Wolff\nWolff GmbH\nGeschäftsführer: Max Muster\nTel. 030 1234567", kFamily, "Wolff"},
      // The owner wins over a representative named first.
      {u8"Vertreten durch: Erika Muster\nInhaber: Hans Berger\nTel. 030 1234567", kFamily, "Berger"},
      {u8"Geschäftsführer: Dr. Max Muster, Erika Beispiel\nTel. 030 1234567", kGiven, "Max"},
      {u8"Vertreten durch den Geschäftsführer Peter Lang\nTel. 030 1234567", kFamily, "Lang"},
      {u8"Vertretungsberechtigter Vorstand:\nAnna Roth\nTel. 030 1234567", kFamily, "Roth"},
      // The role after the name.
      {u8"Kontakt\nTelefon: 030 1234567\nManager: Anna Roth, Geschäftsführerin", kFamily, "Roth"},
      {u8"Anna Roth (Inhaberin)\nHauptstr. 5\n12345 Berlin", kGiven, "Anna"},
      // A lone name line with a known given name beside the organisation.
      {u8"Max Muster\nMuster Consulting\nHauptstr. 5\n12345 Berlin", kFamily, "Muster"},
      // A name inside the organisation's name is no person.
      {u8"Hans Muster GmbH\nHauptstr. 5\n12345 Berlin", kFamily, ""},
      // Data-protection officers and supervisory boards never are.
      {u8"Muster GmbH\nTel. 030 1234567\n\nDatenschutzbeauftragter:\nKlaus Weber\nweber@dsb.de", kFamily, ""},
      {u8"Muster AG\nTel. 030 1234567\nAufsichtsrat: Prof. Karl Meier (Vorsitzender)", kFamily, ""},
      // "Vertreten durch: Die Vorstandschaft." names nobody.
      {u8"Muster e.V.\n12345 Berlin\nVertreten durch:\nDie Vorstandschaft.", kFamily, ""},
      // A greeting of several words; a full name under the "-- " wins over
      // the single word above it, and either over the managing director.
      {u8"> quoted\n\nThanks and best regards,\nHans\n\n-- \nMuster GmbH | Hauptstr. 5 | 12345 Berlin\n"
       u8"Geschäftsführer: Max Beispiel",
       kGiven, "Hans"},
      {u8"Cheers,\n\nJens\n-- \nDr. Jens Albers          Storage Architect\nja@muster.de   +49 911 1234567\n"
       u8"Muster GmbH, Hauptstr. 5, 90409 Nürnberg",
       kFamily, "Albers"},
      // A reply signed with a given name alone, no greeting: its sender, not
      // the managing director of the footer.
      {u8"> Frage?\n\nDas geht so.\n\n\nJochen\n\n\nMuster GmbH\nHauptstr. 5\n12345 Berlin\n"
       u8"Geschäftsführer: Dr. Max Beispiel",
       kGiven, "Jochen"},
  });
}

TEST(text_address, the_prefix_holds_salutation_and_titles_as_written) {
  ExpectCases({
      {u8"Herr Dr. Max Muster\nTel. 030 1234567", kPrefix, "Herr Dr."},
      {u8"Herr Prof. Dr.-Ing. Max Muster\nTel. 030 1234567", kPrefix, "Herr Prof. Dr.-Ing."},
      {u8"Inhaberin: Dr. med. dent. Julia Brandt\nTel. 030 1234567", kPrefix, "Dr. med. dent."},
      {u8"Frau Erika Muster\nTel. 030 1234567", kPrefix, "Frau"},
      // Job titles, "i. A." and letters after the name are no part of it.
      {u8"Inhaber: Rechtsanwalt Dr. Max Muster\nTel. 030 1234567", kPrefix, "Dr."},
      {u8"Mit freundlichen Grüßen\ni. A. Erika Muster\nTel. 030 1234567", kFamily, "Muster"},
      {u8"Mit freundlichen Grüßen\ni. A. Erika Muster\nTel. 030 1234567", kPrefix, ""},
      {u8"Viele Grüße\nErika Muster, MBA\nTel. 030 1234567", kFamily, "Muster"},
      // "von" belongs to the family name; "Nachname, Vorname" is understood.
      {u8"Inhaberin: Dr. Maria von Stetten\nTel. 030 1234567", kFamily, "von Stetten"},
      {u8"Ansprechpartner: Hoffmann, Claudia\nTel. 030 1234567", kFamily, "Hoffmann"},
      {u8"Ansprechpartner: Hoffmann, Claudia\nTel. 030 1234567", kGiven, "Claudia"},
      {u8"Inhaber: Hans Peter Muster\nTel. 030 1234567", kAdditional, "Peter"},
  });
}

TEST(text_address, the_organisation_ends_with_its_legal_form) {
  ExpectCases({
      {u8"Muster Bau GmbH & Co. KG, Hauptstr. 5, 12345 Berlin", kOrganisation, "Muster Bau GmbH & Co. KG"},
      {u8"Imkerverein Obertal e.V.\nAnger 46\n99084 Erfurt", kOrganisation, "Imkerverein Obertal e.V."},
      {u8"Muster UG (haftungsbeschränkt).\n12345 Berlin", kOrganisation, "Muster UG (haftungsbeschränkt)"},
      // Within prose, only the name's capitalised words.
      {u8"Diese Website betreibt die Muster Software GmbH, Tel. 030 1234567.", kOrganisation,
       "Muster Software GmbH"},
      // Without a legal form, a name line is taken whole; the first one.
      {u8"Zahnarztpraxis am Markt\nMarktplatz 3\n06108 Halle (Saale)", kOrganisation, "Zahnarztpraxis am Markt"},
      {u8"Alpha GmbH\nBeta AG\n12345 Berlin", kOrganisation, "Alpha GmbH"},
      // A private person has none.
      {u8"Max Muster\nHauptstr. 5\n12345 Berlin", kOrganisation, ""},
      // A role is no name line; a name with a department's word is.
      {u8"Max Muster\nVertrieb\nHauptstr. 5\n12345 Berlin", kOrganisation, ""},
      {u8"Import & Muster Vertrieb\nInh. Max Muster\nHauptstr. 5\n12345 Berlin", kOrganisation,
       "Import & Muster Vertrieb"},
  });
}

// How other pages write what the rules above read: a legal form written
// out, a company named in a sentence or broken across lines, a name before
// its street, labels stacked above their values.
TEST(text_address, names_streets_and_labels_as_pages_write_them) {
  ExpectCases({
      {u8"Muster Gesellschaft mit beschränkter Haftung\nHauptstr. 5\n12345 Berlin", kOrganisation,
       "Muster Gesellschaft mit beschr\xe4nkter Haftung"},
      {u8"Die Leistungen der Fa. Muster Hydraulik GmbH erfolgen nach diesen Bedingungen.\nTel. 030 1234567",
       kOrganisation, "Muster Hydraulik GmbH"},
      {u8"Wir, Muster Computer-Systeme\ne.K., Hauptstr. 5, 12345 Berlin", kOrganisation,
       "Muster Computer-Systeme e.K."},
      {u8"muster software GmbH Hauptstr. 5, 12345 Berlin", kOrganisation, "muster software GmbH"},
      {u8"muster software GmbH Hauptstr. 5, 12345 Berlin", kStreet, "Hauptstr. 5"},
      {u8"Max Muster\nMusterweg\n12345 Berlin", kStreet, "Musterweg"},
      {u8"Muster AG\nCH - 8005 Zürich", kPostal, "8005"},
      {u8"der Muster GmbH, Hauptstr. 5, 12345 Berlin (im Folgenden Lieferant)", kLocality, "Berlin"},
      {u8"Muster e.V.\nTelefon:\nFax:\nE-Mail:\n030 1234567\n030 1234568\ninfo@muster.de", kTelephone,
       "030 1234567"},
      {u8"Muster e.V.\nTelefon:\nFax:\nE-Mail:\n030 1234567\n030 1234568\ninfo@muster.de", kFax, "030 1234568"},
      {u8"Muster AG\nTelefon: ++41 (0)52 740 11 11", kTelephone, "++41 (0)52 740 11 11"},
      {u8"Muster GmbH\nTelefon: 030/123456(2)", kTelephone, "030/123456"},
      {u8"+49 431 54 99 45 info@muster.de Montag – Freitag: 7:30 Uhr bis 16:15 Uhr", kTelephone,
       "+49 431 54 99 45"},
      {u8"Muster GmbH\nTel. 030 1234567\nAlleiniger Geschäftsführer: Max Muster", kFamily, "Muster"},
      {u8"Muster GmbH\nTel. 030 1234567\nGeschäftsführer:\nEur.Ing. Max Muster", kPrefix, "Eur.Ing."},
      {u8"Muster GmbH\nTel. 030 1234567\n\nGrafisches Design\nBeispiel GmbH\nTel. 030 7654321", kTelephone,
       "030 1234567"},
      // A form joined by a hyphen; a house number glued to its street word.
      {u8"Impressum\n\nDr. Max Muster Verlags-GmbH\nPostfach 10 20 30\n70034 Stuttgart", kOrganisation,
       "Dr. Max Muster Verlags-GmbH"},
      {u8"zwischen der Muster Agentur, Inhaber Max Muster, Hauptstr.1, 12345 Berlin (im Folgenden …)", kStreet,
       "Hauptstr.1"},
      // The business whose owner's piece follows it.
      {u8"zwischen der Muster Agentur, Inhaber Max Muster, Hauptstr.1, 12345 Berlin (im Folgenden …)",
       kOrganisation, "Muster Agentur"},
      // A numbered heading or a document's title is no organisation.
      {u8"I. Verantwortlichkeit\n\nErika Muster\nBergstrasse 5B\n8212 Neuhausen am Rheinfall", kOrganisation, ""},
      {u8"Allgemeine Geschäftsbedingungen\nMuster Webdesign, Hauptstr. 1, 12345 Berlin", kOrganisation, ""},
      // A street without a street word before the letterhead's next piece.
      {u8"Muster Vertrieb · Auf der Schanze 1 · 12345 Berlin", kStreet, "Auf der Schanze 1"},
      // The representative inside a sentence; the name before the register data.
      {u8"uns, der Muster Groß- und Einzelhandel GmbH & Co. KG, Hauptstr. 5, 12345 Köln, Amtsgericht Köln, "
       u8"HRA 1234, vertreten durch die Muster Verwaltungs GmbH, diese vertreten durch den Geschäftsführer "
       u8"Max Muster, über diesen Shop",
       kFamily, "Muster"},
      {u8"uns, der Muster Gross- und Einzelhandel GmbH & Co. KG, Hauptstr. 5, 12345 Köln, Amtsgericht Köln, "
       u8"HRA 1234, vertreten durch die Muster Verwaltungs GmbH",
       kOrganisation, "Muster Gross- und Einzelhandel GmbH & Co. KG"},
  });
}

TEST(text_address, the_street_is_the_first_with_its_own_postal_code) {
  ExpectCases({
      {u8"Musterstraße 12a\n12345 Berlin", kStreet, "Musterstraße 12a"},
      {u8"Am Ring 3-5 · 34117 Kassel", kStreet, "Am Ring 3-5"},
      {u8"Muster GmbH\nAnger 46\n99084 Erfurt", kStreet, "Anger 46"},
      {u8"Postfach 11 20\n50101 Bergheim\nBahnhofstraße 22, 50126 Bergheim", kStreet, "Bahnhofstraße 22"},
      {u8"Postfach 11 20\n50101 Bergheim\nBahnhofstraße 22, 50126 Bergheim", kPostal, "50126"},
      {u8"Postfach 11 20\n50101 Bergheim", kStreet, "Postfach 11 20"},
      {u8"Hafenstraße 7\n20457 Hamburg\n\nIndustriering 12\n85551 Kirchheim", kStreet, "Hafenstraße 7"},
  });
}

TEST(text_address, postal_code_without_prefix_and_locality_as_written) {
  ExpectCases({
      {u8"Hauptstr. 1\nD-12345 Berlin", kPostal, "12345"},
      {u8"Hauptplatz 9\nA-1010 Wien", kPostal, "1010"},
      {u8"Bahnhofstrasse 45\nCH-8001 Zürich", kPostal, "8001"},
      {u8"Kaiserstr. 1\n60311 Frankfurt am Main", kLocality, "Frankfurt am Main"},
      {u8"Markt 1\n06108 Halle (Saale)", kLocality, "Halle (Saale)"},
      {u8"Kurfürstendamm 1\n10711 Berlin-Halensee", kLocality, "Berlin-Halensee"},
      {u8"Platz 19\n47805 Krefeld, Germany", kLocality, "Krefeld"},
      {u8"Hauptstr. 1 · 12345 Berlin Deutschland", kLocality, "Berlin"},
      // No postal code, no locality.
      {u8"Hauptstr. 1, Berlin\nTel. 030 1234567", kLocality, ""},
  });
}

TEST(text_address, phone_numbers_by_their_label_or_prefix) {
  ExpectCases({
      {u8"Telefon 06821 9702 0 oder 26086", kTelephone, "06821 9702 0 * 26086"},
      // A number that is part of another is a number of its own, as on cards;
      // only the same number again is left out.
      {u8"Fax 0711 12345\nFax 0711 1234\nFax 0711 12345", kFax, "0711 12345 * 0711 1234"},
      {u8"Tel.: +49 (0) 30 123456-0", kTelephone, "+49 (0) 30 123456-0"},
      {u8"Mobil: 0171 1234567", kMobile, "0171 1234567"},
      {u8"M +43 664 123 45 67", kMobile, "+43 664 123 45 67"},
      {u8"Fax 030 123456-99", kFax, "030 123456-99"},
      {u8"F: 030 123456-99", kFax, "030 123456-99"},
      // The label wins, even for a mobile number.
      {u8"Tel. 0171 1234567", kTelephone, "0171 1234567"},
      {u8"Tel. 0171 1234567", kMobile, ""},
      // Unlabelled: German mobile prefixes make a mobile, the rest a telephone.
      {u8"Hans Muster\n0151 12345678", kMobile, "0151 12345678"},
      {u8"Hans Muster\n+49 176 1234567", kMobile, "+49 176 1234567"},
      {u8"Hans Muster\n030 1234567", kTelephone, "030 1234567"},
      // A label alone on the line above its number.
      {u8"Telefax:\n030 1234568", kFax, "030 1234568"},
      // Never phone numbers.
      {u8"Amtsgericht Berlin HRB 0123456\nTel. 030 1234567", kTelephone, "030 1234567"},
      {u8"IBAN DE02 1203 0000 0000 2020 51\nTel. 030 1234567", kTelephone, "030 1234567"},
      {u8"Stand: 01.02.2024\nÖffnungszeiten 08.00 - 17.00 Uhr\nTel. 030 1234567", kTelephone, "030 1234567"},
      {u8"Durchwahl -14\nTel. 030 1234567", kTelephone, "030 1234567"},
      {u8"Hauptstr. 1\n01067 Dresden\nTel. 0351 1234567", kTelephone, "0351 1234567"},
  });
}

TEST(text_address, email_addresses_are_read_as_meant) {
  ExpectCases({
      {u8"E-Mail: info(at)firma.de", kEmail, "info@firma.de"},
      {u8"E-Mail: info [at] firma [dot] de", kEmail, "info@firma.de"},
      {u8"Mail: info at firma dot de", kEmail, "info@firma.de"},
      {u8"<a>mailto:Info.Team@Firma.de</a>", kEmail, "Info.Team@Firma.de"},
      {u8"a@firma.de, b@firma.de, a@firma.de", kEmail, "a@firma.de * b@firma.de"},
      // Hidden behind a script: none.
      {u8"E-Mail: [email protected]\nTel. 030 1234567", kEmail, ""},
  });
}

TEST(text_address, a_pasted_mail_gives_its_signature) {
  const char* mail = u8"Hallo Frau Weber,\nanbei das Angebot.\n\nMit freundlichen Grüßen\n\nStefan Köhler\n"
                     u8"Köhler Bedachungen GmbH\nLindenallee 14\n50968 Köln\nTel. 0221 348920\n\n"
                     u8"Diese E-Mail enthält vertrauliche Informationen. Tel. 0800 123456\n\n"
                     u8"-----Ursprüngliche Nachricht-----\nVon: Anna Weber\nGesendet: Dienstag\n"
                     u8"Weber Immobilien GmbH\nRingstraße 2, 50667 Köln\nTel. 0221 998877\n"
                     u8"> Zitat mit 0221 111111\n";
  const TextAddress address = RecogniseAddress(mail);
  EXPECT_EQ(address.given, "Stefan");
  EXPECT_EQ(address.family, "Köhler");
  EXPECT_EQ(address.organisation, "Köhler Bedachungen GmbH");
  EXPECT_EQ(address.street, "Lindenallee 14");
  EXPECT_EQ(address.telephone, "0221 348920");
}

TEST(text_address, text_without_contact_data_gives_nothing) {
  for (const char* text : {u8"", u8"Die Muster GmbH stellt am Donnerstag ihre neue Version vor.",
                           u8"Rechnung Nr. 2024-1187 vom 12.03.2024\nBetrag: 1.234,56 EUR\n"
                           u8"IBAN DE02 1203 0000 0000 2020 51\nÖffnungszeiten: Mo–Fr 08:00–17:00 Uhr",
                           u8"© 2024 Muster GmbH. Alle Rechte vorbehalten."}) {
    EXPECT_FALSE(RecogniseAddress(text).Found()) << text;
    EXPECT_FALSE(HoldsAddressElement(text)) << text;
  }
  EXPECT_TRUE(HoldsAddressElement(u8"Schreiben Sie an info@firma.de"));
  EXPECT_TRUE(HoldsAddressElement(u8"Hauptstr. 1\n12345 Berlin"));
  EXPECT_TRUE(HoldsAddressElement(u8"Rufen Sie an: 030 1234567"));
}

TEST(text_address, fields_are_windows_1252_within_the_bound) {
  // Cyrillic goes the card's way (transliterated), CJK becomes "?".
  const TextAddress address = RecogniseAddress(u8"Inhaber: Иван Петров\nГлавная 5\n12345 Berlin\n"
                                               u8"E-Mail: info@firma.de\nMuster 東京 GmbH\n");
  EXPECT_EQ(address.given, "Ivan");
  EXPECT_EQ(address.family, "Petrov");
  EXPECT_EQ(address.organisation, "Muster ?? GmbH");
  // Many numbers of one kind stop before the line's bound.
  std::string many;
  for (int i = 0; i < 400; ++i) many += "Tel. 030 " + std::to_string(1000000 + i) + "\n";
  EXPECT_LE(RecogniseAddress(many).telephone.size(), kMaxAddressLineLength);
}

TEST(text_address, invalid_bytes_are_read_as_windows_1252) {
  // "Köln" and "Straße" written in Windows-1252: not UTF-8.
  const TextAddress address = RecogniseAddress("Hauptstra\xdf" "e 1\n50667 K\xf6ln\nTel. 0221 1234567");
  EXPECT_EQ(address.street, "Hauptstra\xdf" "e 1");
  EXPECT_EQ(address.locality, "K\xf6ln");
}

TEST(text_address, a_long_text_is_read_to_the_bound) {
  std::string text = u8"Muster GmbH\nHauptstr. 5\n12345 Berlin\n";
  text.append(kMaxAddressTextBytes, 'x');
  text += "\nTel. 030 1234567\n";
  const TextAddress address = RecogniseAddress(text);
  EXPECT_TRUE(address.truncated);
  EXPECT_EQ(address.street, "Hauptstr. 5");
  EXPECT_EQ(address.telephone, "");  // beyond the bound
  EXPECT_FALSE(RecogniseAddress(u8"Tel. 030 1234567").truncated);
}

TEST(text_address, taken_spans_mark_the_pieces_in_the_text) {
  const std::string text = u8"Grüße\nHans Muster\nMuster GmbH\nHauptstr. 5\n12345 Berlin\nTel. 030 1234567\n";
  const TextAddress address = RecogniseAddress(text);
  std::string marked;
  std::size_t end = 0;
  for (const TextSpan& span : address.taken) {
    ASSERT_GE(span.offset, end);  // in order, not overlapping
    marked += "[" + text.substr(span.offset, span.length) + "]";
    end = span.offset + span.length;
  }
  EXPECT_EQ(marked, "[Hans Muster][Muster GmbH][Hauptstr. 5][12345 Berlin][030 1234567]");
}

TEST(text_address, address_lines_follow_the_card_layout) {
  TextAddress address;
  address.prefix = "Dr.";
  address.given = "Hans";
  address.additional = "Peter";
  address.family = "Muster";
  address.organisation = "Muster GmbH";
  address.street = "Hauptstr. 5";
  address.postalCode = "12345";
  address.locality = "Berlin";
  address.telephone = "030 1";
  address.mobile = "0171 2";
  address.fax = "030 3";
  address.email = "a@b.de";
  std::vector<std::string> lines = AddressLinesFromTextAddress(address, ContactTargets{0, 1, 2, 3});
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[2], "Dr.");
  EXPECT_EQ(lines[5], "Hauptstr. 5");
  EXPECT_EQ(lines[6], "12345");
  EXPECT_EQ(lines[7], "Berlin");
  EXPECT_EQ(lines[9], "Peter");
  EXPECT_EQ(lines[10], "Hans");
  EXPECT_EQ(lines[11], "Muster");
  EXPECT_EQ(lines[12], "Muster GmbH");
  EXPECT_EQ(lines[13], "030 1");
  EXPECT_EQ(lines[14], "0171 2");
  EXPECT_EQ(lines[15], "030 3");
  EXPECT_EQ(lines[16], "a@b.de");
  // A shared target goes to the later kind (fax, telephone, e-mail,
  // mobile); a target outside 0..19 places nothing.
  lines = AddressLinesFromTextAddress(address, ContactTargets{5, 5, 20, -1});
  EXPECT_EQ(lines[18], "0171 2");
  for (std::size_t i = 13; i < 44; ++i) {
    if (i != 18) {
      EXPECT_EQ(lines[i], "") << i;
    }
  }
}

}  // namespace
}  // namespace vc

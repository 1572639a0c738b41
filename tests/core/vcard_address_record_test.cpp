#include "core/vcard/vcard_address_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace vc {
namespace {

constexpr ContactTargets kTargets{0, 1, 2, 3};  // telephone 13, mobile 14, fax 15, e-mail 16

// The non-empty lines of a record besides line 0, which must be "2".
std::map<int, std::string> Filled(const std::vector<std::string>& cardLines,
                                  const ContactTargets& targets = kTargets) {
  const std::vector<std::string> lines = AddressLinesFromCardLines(cardLines, targets);
  EXPECT_EQ(lines.size(), std::size_t(kAddressLineCount));
  EXPECT_EQ(lines.empty() ? "" : lines[0], "2");
  std::map<int, std::string> filled;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty()) filled[int(i)] = lines[i];
  return filled;
}

using LineTexts = std::map<int, std::string>;

TEST(vcard_address_record, places_name_organisation_and_address_pieces) {
  EXPECT_EQ(Filled({"N:Müller;Hans;;Dr.;", "ORG:Firma GmbH;Vertrieb",
                    "ADR;WORK:;;Hauptstr. 1;Berlin;;10115;Deutschland"}),
            (LineTexts{{2, "Dr."},
                       {5, "Hauptstr. 1"},
                       {6, "10115"},
                       {7, "Berlin"},
                       {10, "Hans"},
                       {11, "Müller"},
                       {12, "Firma GmbH;Vertrieb"}}));
  // A name without ";" goes whole into line 11.
  EXPECT_EQ(Filled({"N:Müller;Hans;Karl;Dr.", "N:Einzelname"}), (LineTexts{{11, "Einzelname"}}));
  // The later line of a kind replaces name, organisation and address.
  EXPECT_EQ(
      Filled({"ORG:Alt", "ADR:;;Alt 1;Altstadt;;11111", "ORG:Neu", "ADR:;;Neu 2;Neustadt;;22222"}),
      (LineTexts{{5, "Neu 2"}, {6, "22222"}, {7, "Neustadt"}, {12, "Neu"}}));
}

TEST(vcard_address_record, takes_properties_by_name_not_by_prefix) {
  const std::vector<std::string> notNames = {"NICKNAME:Hansi", "NAME:Adressbuch", "NOTE:N:x",
                                             "ORGANIZER:y",    "TELEX:1",         "EMAILS:x",
                                             "ADRX:;;S"};
  EXPECT_EQ(Filled(notNames), LineTexts{});
  // Group prefixes go; ADR needs no parameter; PREF before TYPE does no harm.
  EXPECT_EQ(
      Filled({"item1.N:Gruppe;G", "ADR:;;Ohne Parameter 1;Ort;;12345"}),
      (LineTexts{{5, "Ohne Parameter 1"}, {6, "12345"}, {7, "Ort"}, {10, "G"}, {11, "Gruppe"}}));
  for (const char* line : {"ADR;PREF;WORK:;;S;O;;P", "ADR;PREF=1;TYPE=work:;;S;O;;P",
                           "adr;type=home:;;S;O;;P", "item2.ADR;type=WORK;type=pref:;;S;O;;P"})
    EXPECT_EQ(Filled({line}), (LineTexts{{5, "S"}, {6, "P"}, {7, "O"}})) << line;
  // The value starts behind the first colon outside a quoted parameter value.
  EXPECT_EQ(Filled({"ADR;LABEL=\"Hof: 2\\nKöln\";GEO=\"geo:1,2\":;;Hof 2;Köln;;50667"}),
            (LineTexts{{5, "Hof 2"}, {6, "50667"}, {7, "Köln"}}));
}

TEST(vcard_address_record, sorts_telephone_lines_by_their_parameters) {
  struct Case {
    const char* line;
    int expectedLine;
  };
  const Case cases[] = {
      {"TEL;TYPE=CELL:1", 14},
      {"TEL;CELL:1", 14},
      {"TEL;TYPE=\"voice,cell\":1", 14},
      {"TEL;WORK;FAX:1", 15},
      {"TEL;TYPE=\"work,fax\":1", 15},
      {"TEL;type=fax:1", 15},
      {"TEL;CELL;FAX:1", 15},
      {"TEL;HOME;VOICE:1", 13},
      {"TEL:1", 13},
      {"TEL;X-FAXABLE=no:1", 15},
      // The value does not decide the kind.
      {"TEL;HOME:0800 CELL FAX", 13},
  };
  for (const Case& c : cases) {
    auto filled = Filled({c.line});
    EXPECT_EQ(filled.size(), 1u) << c.line;
    EXPECT_EQ(filled.begin()->first, c.expectedLine) << c.line;
  }
}

TEST(vcard_address_record, collects_contact_values_without_repeats) {
  EXPECT_EQ(Filled({"TEL:0123", "TEL:0456", "TEL:0123", "TEL:123", "TEL:", "EMAIL:a@b",
                    "EMAIL;PREF:", "EMAIL:c@d", "TEL;CELL:", "TEL;FAX:"}),
            (LineTexts{{13, "0123 * 0456 * 123"}, {16, "a@b * c@d"}}));
  // Three faxes, as a desktop address book writes work, home and other fax:
  // the third is part of the first and still a number of its own.
  EXPECT_EQ(Filled({"TEL;TYPE=WORK,FAX:0711 12345", "TEL;TYPE=HOME,FAX:0711 999 10",
                    "TEL;TYPE=FAX:0711 1234", "TEL;TYPE=FAX:0711 12345", "EMAIL:anna.maier@example.de",
                    "EMAIL:maier@example.de"}),
            (LineTexts{{15, "0711 12345 * 0711 999 10 * 0711 1234"},
                       {16, "anna.maier@example.de * maier@example.de"}}));
}

TEST(vcard_address_record, stops_collecting_a_kind_at_the_line_bound) {
  std::vector<std::string> card;
  for (int i = 0; i < 2000; ++i) card.push_back("TEL:" + std::to_string(100000 + i));
  card.push_back("EMAIL:e");
  const auto filled = Filled(card);
  const std::string& telephone = filled.at(13);
  // Whole numbers only: 114 of them fill 1,023 of the 1,024 characters.
  EXPECT_EQ(telephone.size(), 114u * 9 - 3);
  EXPECT_EQ(telephone.substr(0, 18), "100000 * 100001 * ");
  EXPECT_EQ(telephone.substr(telephone.size() - 6), "100113");
  EXPECT_EQ(filled.at(16), "e");
}

TEST(vcard_address_record, bounds_every_line) {
  // A 300 KB organisation reached the host's line 12, and at 900 KB the
  // commit failed as if the order were too large.
  const std::string huge(300 * 1024, 'x');
  const auto filled = Filled({"N:" + huge + ";" + huge, "ORG:" + huge, "ADR:;;" + huge,
                              "TEL:" + huge, "EMAIL:a@b", "EMAIL:" + huge});
  for (int line : {5, 10, 11, 12, 13})
    EXPECT_EQ(filled.at(line), huge.substr(0, kMaxAddressLineLength)) << line;
  EXPECT_EQ(filled.at(16), "a@b");
}

TEST(vcard_address_record, empty_properties_keep_what_earlier_lines_set) {
  EXPECT_EQ(Filled({"N:Walker;Gwen", "ADR;HOME:;;48 Boomerang Close;Bellbird;NSW;2325;Australia",
                    "ORG:Farm", "FN:Gwen Walker", "N:;;;;", "N:", "ADR;WORK:;;;;;;",
                    "ADR;POSTAL:;;;;;;Australia", "ORG:", "ORG:;", "FN:"}),
            (LineTexts{{5, "48 Boomerang Close"}, {6, "2325"}, {7, "Bellbird"}, {10, "Gwen"},
                       {11, "Walker"}, {12, "Farm"}}));
  // One piece is enough to replace the lines of its kind, empty ones included.
  EXPECT_EQ(Filled({"ADR:;;Weg 1;Ort;;12345", "ADR:;;;Neustadt;;"}), (LineTexts{{7, "Neustadt"}}));
  EXPECT_EQ(Filled({"N:A;B;C;D", "N:;Eva"}), (LineTexts{{10, "Eva"}}));
  EXPECT_EQ(Filled({"FN:Hanna Berger", "FN:", "N:;;;;"}), (LineTexts{{11, "Hanna Berger"}}));
}

TEST(vcard_address_record, takes_the_preferred_address) {
  const std::string work = "ADR;TYPE=WORK:;;Arbeit 1;Werkstadt;;11111";
  const std::string home = "ADR;TYPE=HOME:;;Heim 2;Heimstadt;;22222";
  const LineTexts atWork{{5, "Arbeit 1"}, {6, "11111"}, {7, "Werkstadt"}};
  const LineTexts atHome{{5, "Heim 2"}, {6, "22222"}, {7, "Heimstadt"}};
  // Without a preference the later address wins.
  EXPECT_EQ(Filled({work, home}), atHome);
  for (const char* preferred :
       {"ADR;TYPE=WORK,PREF:", "item1.ADR;type=WORK;type=pref:", "ADR;PREF=1;TYPE=work:",
        "ADR;WORK;PREF:", "ADR;TYPE=\"work,pref\":", "ADR;HOME;PREF;:"})
    EXPECT_EQ(Filled({std::string(preferred) + ";;Arbeit 1;Werkstadt;;11111", home}), atWork)
        << preferred;
  // vCard 4: the lowest PREF wins, wherever it stands.
  EXPECT_EQ(Filled({"ADR;PREF=2:;;Arbeit 1;Werkstadt;;11111", "ADR;PREF=1:;;Heim 2;Heimstadt;;22222",
                    "ADR;PREF=3:;;Dritt 3;Drittstadt;;33333"}),
            atHome);
  // A preferred but empty address changes nothing; a PREFIX is no PREF.
  EXPECT_EQ(Filled({work, "ADR;PREF=1:;;;;;;"}), atWork);
  EXPECT_EQ(Filled({"ADR;X-PREFIX=1:;;Arbeit 1;Werkstadt;;11111", home}), atHome);
}

TEST(vcard_address_record, places_contacts_so_the_later_kind_wins_a_shared_target) {
  const std::vector<std::string> card = {"TEL:T", "TEL;CELL:M", "TEL;FAX:F", "EMAIL:E"};
  // Telephone "Links 1", e-mail "Rechts 10".
  EXPECT_EQ(Filled(card, {0, 4, 5, 19}), (LineTexts{{13, "T"}, {17, "M"}, {18, "F"}, {32, "E"}}));
  // Order: fax, telephone, e-mail, mobile.
  EXPECT_EQ(Filled(card, {0, 1, 1, 3}), (LineTexts{{13, "T"}, {14, "M"}, {16, "E"}}));
  EXPECT_EQ(Filled(card, {2, 3, 2, 2}), (LineTexts{{15, "E"}, {16, "M"}}));
  EXPECT_EQ(Filled(card, {7, 7, 7, 7}), (LineTexts{{20, "M"}}));
  // An empty collected text empties its target even after another kind.
  EXPECT_EQ(Filled({"TEL;FAX:F"}, {0, 5, 0, 6}), LineTexts{});
}

TEST(vcard_address_record, targets_outside_the_twenty_lines_place_nothing) {
  const std::vector<std::string> card = {"TEL:T", "TEL;CELL:M", "TEL;FAX:F", "EMAIL:E"};
  EXPECT_EQ(Filled(card, {-1, 20, -2, 31}), LineTexts{});
  EXPECT_EQ(Filled(card, {INT_MIN, INT_MAX, 100, -14}), LineTexts{});
  EXPECT_EQ(Filled(card, {19, 20, -1, 0}), (LineTexts{{13, "E"}, {32, "T"}}));
}

TEST(vcard_address_record, resolves_escapes_of_vcard_3_and_4) {
  EXPECT_EQ(Filled({"N:O\\;Brien;Ann\\, Marie;A\\\\B;Dr\\.;", "ORG:A\\;B;C\\\\D", "EMAIL:x\\,y@z",
                    "ADR:;;Weg\\; 1;Ort\\, Süd;;12345"}),
            (LineTexts{{2, "Dr\\."},
                       {5, "Weg; 1"},
                       {6, "12345"},
                       {7, "Ort, Süd"},
                       {9, "A\\B"},
                       {10, "Ann, Marie"},
                       {11, "O;Brien"},
                       {12, "A;B;C\\D"},
                       {16, "x,y@z"}}));
  // An escaped backslash does not escape the ";" behind it.
  EXPECT_EQ(Filled({"N:Back\\\\;Slash"}), (LineTexts{{10, "Slash"}, {11, "Back\\"}}));
}

TEST(vcard_address_record, turns_line_breaks_into_commas) {
  EXPECT_EQ(
      Filled({"ADR:;;Hinterhaus\\nMusterstr. 1;Berlin\\N;;10115", "ORG:Firma\\n\\nAbteilung \\n"}),
      (LineTexts{
          {5, "Hinterhaus, Musterstr. 1"}, {6, "10115"}, {7, "Berlin"}, {12, "Firma, Abteilung"}}));
  // As a decoded quoted-printable value brings them.
  EXPECT_EQ(Filled({"ADR;ENCODING=QUOTED-PRINTABLE:;;Hinterhaus\r\nMusterstr. 1\n;Berlin"}),
            (LineTexts{{5, "Hinterhaus, Musterstr. 1"}, {7, "Berlin"}}));
}

TEST(vcard_address_record, drops_the_tel_scheme_of_telephone_uris) {
  EXPECT_EQ(Filled({"TEL;VALUE=uri;TYPE=\"voice,cell\":tel:+49-30-1234", "TEL;VALUE=uri:TEL:0815"}),
            (LineTexts{{13, "0815"}, {14, "+49-30-1234"}}));
}

// A Durchwahl as a German reader writes it behind the number; the URI's
// other parameters are no part of the number.
TEST(vcard_address_record, writes_the_extension_of_a_tel_uri_behind_a_dash) {
  struct Case {
    const char* line;
    const char* number;
  };
  const Case cases[] = {
      {"TEL;VALUE=uri;TYPE=work:tel:+49-221-12345;ext=67", "+49-221-12345-67"},
      {"TEL;VALUE=uri:TEL:+49-221-12345;EXT=67", "+49-221-12345-67"},
      {"TEL;VALUE=uri:tel:+49-221-12345;isub=1234;ext=67", "+49-221-12345-67"},
      {"TEL;VALUE=uri:tel:12345;phone-context=+49-221", "12345"},
      {"TEL;VALUE=uri:tel:12345;ext=67;phone-context=+49-221", "12345-67"},
      {"TEL;VALUE=uri:tel:+49-221-12345;ext=", "+49-221-12345"},
      // A number written as text keeps what it says.
      {"TEL:+49 221 12345;ext=67", "+49 221 12345;ext=67"},
      {"TEL:+49 221 12345 Durchwahl 67", "+49 221 12345 Durchwahl 67"},
  };
  for (const Case& c : cases) EXPECT_EQ(Filled({c.line}), (LineTexts{{13, c.number}})) << c.line;
  // The number with its extension is one value, the number without it another.
  EXPECT_EQ(Filled({"TEL:tel:+49-221-12345;ext=67", "TEL:+49-221-12345-67", "TEL:tel:+49-221-12345"}),
            (LineTexts{{13, "+49-221-12345-67 * +49-221-12345"}}));
}

TEST(vcard_address_record, takes_the_formatted_name_only_without_any_name) {
  EXPECT_EQ(Filled({"FN:Firma Beispiel", "ORG:Firma Beispiel"}),
            (LineTexts{{11, "Firma Beispiel"}, {12, "Firma Beispiel"}}));
  EXPECT_EQ(Filled({"N:Müller;;;;", "FN:Hans Müller"}), (LineTexts{{11, "Müller"}}));
  EXPECT_EQ(Filled({"N:Müller;Hans", "FN:Hans Müller"}), (LineTexts{{10, "Hans"}, {11, "Müller"}}));
}

}  // namespace
}  // namespace vc

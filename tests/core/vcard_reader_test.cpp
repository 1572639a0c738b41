#include "core/vcard/vcard_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/base/error.h"
#include "core/platform/platform.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

namespace fs = std::filesystem;
using test::ExpectError;
using test::TempHost;

// The converted copy of a UTF-16 card: "00.TXT" in the host's PLUGINS\TMP.
fs::path ConvertedCopy(const TempHost& host) {
  return fs::path(host.Folder()) / "PLUGINS" / "TMP" / "00.TXT";
}

using ExpectedLines = std::map<int, std::string>;

constexpr ContactTargets kTargets{0, 1, 2, 3};  // telephone 13, mobile 14, fax 15, e-mail 16

std::string Ansi(const std::u16string& text) { return CurrentPlatform().WideToAnsi(text); }

// With its byte-order mark.
std::string Utf16LittleEndian(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += char(c & 0xFF);
    bytes += char(c >> 8);
  }
  return bytes;
}

// Line 0 is "2", the expected lines hold their text, every other line is
// empty, and no line carries a line break into the host's record.
void ExpectRecord(const std::vector<std::string>& lines, const ExpectedLines& expected,
                  const std::string& label) {
  ASSERT_EQ(lines.size(), std::size_t(kAddressLineCount)) << label;
  EXPECT_EQ(lines[0], "2") << label;
  for (int i = 1; i < kAddressLineCount; ++i) {
    auto hit = expected.find(i);
    EXPECT_EQ(lines[std::size_t(i)], hit == expected.end() ? "" : hit->second)
        << label << ", line " << i;
    EXPECT_EQ(lines[std::size_t(i)].find_first_of("\r\n"), std::string::npos) << label;
  }
}

std::vector<std::string> ReadCardText(const TempHost& host, const std::string& bytes,
                                      const ContactTargets& targets = kTargets) {
  return ReadVCardAddressLines(host.Write("card.vcf", bytes), targets);
}

TEST(vcard_reader, reads_real_cards_of_many_writers) {
  TempHost host;
  struct Case {
    const char* file;
    ExpectedLines expected;
  };
  const Case cases[] = {
      // Outlook 2.1: QP notes with soft breaks, a KEY folded by four blanks.
      {"ez-vcard--outlook-2003.vcf",
       {{2, "Mr."},
        {5, "123 Main St"},
        {6, "12345"},
        {7, "Austin"},
        {10, "John"},
        {11, "Doe"},
        {12, "Company, The;TheDepartment"},
        {13, "BusinessPhone * HomePhone"},
        {14, "MobilePhone"},
        {15, "BusinessFaxPhone"},
        {16, "jdoe@hotmail.com"}}},
      // German Outlook with a 33 KB photo.
      {"folkerkinzel-vcards--outlook_v2.vcf",
       {{2, "Herr"},
        {5, "Musterstrasse 12"},
        {6, "65201"},
        {7, "Wiesbaden"},
        {9, "Anderer"},
        {10, "Max"},
        {11, "Mustermann"},
        {12, "Musterfirma GmbH"},
        {13, "+49 (0611) 123456 - 11 * +49 (0611) 123456 - 12"},
        {14, "+49 (0611) 123456 - 14"},
        {15, "+49 (0611) 123456 - 13"},
        {16, "max.mustermann@musterfirma.de"}}},
      // The preferred work address wins over the home address after it.
      {"ez-vcard--john_doe_ms_outlook.vcf",
       {{2, "Mr."},
        {5, "Cresent moon drive"},
        {6, "12345"},
        {7, "Albaney"},
        {9, "Richter,James"},
        {10, "John"},
        {11, "Doe"},
        {12, "IBM;Accounting"},
        {13, "(905) 555-1234 * (905) 666-1234"},
        {16, "john.doe@ibm.cm"}}},
      // Nokia 2.1: UTF-8 QP, every piece on a soft-broken line of its own,
      // one soft break followed by an empty line.
      {"eds--vcard-12.vcf",
       {{5, "Münsterplatz 21"},
        {6, "89073"},
        {7, "Ulm"},
        {10, "Michael"},
        {11, "Brüning"},
        {13, "+4973117546691"},
        {14, "+491622433834 * 017623384942"},
        {16, "ext-Michael.Bruning@nokia.com"}}},
      // Phone 2.1: the first of five cards has neither N nor FN; its street
      // is QP-encoded UTF-8 with a line break.
      {"kde-kcontacts--vcard10.vcf",
       {{5, "DDDDDDDDDDDDDDD-Staße 2, 00000 DDDDDDDDDD"}, {12, "Bike Shop"}}},
      // Windows Address Book: bare "utf-8" and "QUOTED-PRINTABLE" parameters.
      {"folkerkinzel-vcards--v2_1.vcf",
       {{2, "Dr."},
        {5, "Straße"},
        {6, "PLZ"},
        {7, "Ort"},
        {9, "Middle Name"},
        {10, "Max"},
        {11, "Mustermann"},
        {12, "Firma;Führungsetage"},
        {13, "Tel geschäftlich * Tel privat * Other Phone * Pager"},
        {14, "Handy"},
        {15, "0123/579 * Fax privat"},
        {16, "privat@folker-kinzel.de * business@folker-kinzel.de * andere@folker-kinzel.de"}}},
      // Apple 3.0: item1. groups, TYPE=WORK,pref.
      {"kde-kcontacts--vcardwithitemasapplesupport.vcf",
       {{5, "STREET"},
        {6, "ZIP"},
        {7, "CITY"},
        {10, "SOMENAME"},
        {12, "SOME COMPANY"},
        {13, "(111) 111-1111"}}},
      // iOS: CR CR LF line ends, a folded photo with empty lines between its folds.
      {"aosp-vcard--v30_ios_613_multiline.vcf",
       {{10, "Bob"},
        {11, "Smith"},
        {12, "Smith Auto Repair;"},
        {14, "(650) 555-1212"},
        {16, "bob@smithauto.com"}}},
      // Google: escapes; the street stands in the second piece, which no line takes.
      {"ez-vcard--john_doe_gmail.vcf",
       {{2, "Mr."},
        {9, "Richter, James"},
        {10, "John"},
        {11, "Doe"},
        {12, "IBM"},
        {13, "905-666-1234"},
        {14, "905-555-1234"},
        {16, "john.doe@ibm.com"}}},
      {"ez-vcard--gmail-single.vcf",
       {{5, "321 Custom St"},
        {6, "98765"},
        {7, "Custom City"},
        {10, "Greg"},
        {11, "Dartmouth"},
        {12, "TheCompany"},
        {13, "555 555 2222"},
        {14, "555 555 1111"},
        {16, "gdartmouth@hotmail.com"}}},
      {"eventable-vobject--simple_3_0_test.vcf",
       {{5, "Haight Street 512;, Escape, Test"},
        {6, "80214"},
        {7, "Novosibirsk"},
        {10, "Daffy Duck (with Bugs Bunny and Mr. Pluto)"},
        {11, "Knudson"},
        {12, "University of Novosibirsk;Department of Octopus Parthenogenesis"},
        {13, "+01-(0)2-765.43.21 * +01-(0)2-876.54.32"},
        {14, "+01-(0)5-555.55.55"}}},
      // Evolution: values folded in the middle, quoted parameters.
      {"ez-vcard--john_doe_evolution.vcf",
       {{2, "Mr."},
        {5, "15 Crescent moon drive"},
        {6, "12345"},
        {7, "Albaney"},
        {9, "Richter, James"},
        {10, "John"},
        {11, "Doe"},
        {12, "IBM;Accounting;Dungeon"},
        {13, "905-555-1234"},
        {14, "905-666-1234"},
        {16, "john.doe@ibm.com"}}},
      // Folds inside the parameters (tab and blank), no N, a QP address.
      {"eds--vcard-13.vcf",
       {{5, "Evil backslash \\ way"},
        {6, "89073"},
        {7, "Ulm"},
        {11, "Ralf Engels"},
        {12, "Ralf Engels evil tests"},
        {13, "+1-919-676-9515"},
        {15, "+1-919-676-9564"},
        {16, "Frank_Dawson@Lotus.com * semicolon;@points.net"}}},
      // KAddressBook with photo, logo and sound (22 KB).
      {"kde-kcontacts--vcard5.vcf",
       {{5, "Buehlauer Strasse 45"},  // TYPE=pref, before the work address
        {6, "01327"},
        {7, "Dresden"},
        {10, "Heiko"},
        {11, "Mustermann"},
        {12, "KDE"},
        {13, "0351 223344 * 0351 443322"},
        {14, "0173 223344"},
        {16, "heiko.mustermann@freenet.org * heiko8@tst.inf.tu-dresden.de"}}},
      // vCard 4: tel: URIs (one with an extension), quoted GEO and LABEL
      // holding colons.
      {"kde-kcontacts--testfullvcard.vcf",
       {{2, "Mr"},
        {5, "221B Baker Street"},
        {6, "NW1"},
        {7, "London"},
        {10, "Sherlock"},
        {11, "Holmes"},
        {13, "+44-555-555-5555-5555 * +44-555-555-7777"},
        {14, "+44-555-555-6666"},
        {16, "sherlock.holmes@gmail.com * detective@sherlockholmes.com"}}},
      // UTF-8 with byte-order mark, vCard 4 with quoted LABEL; the work
      // address has PREF=1.
      {"vcardlib--v4.vcf",
       {{2, "Mr."},
        {5, "100 Waters Edge"},
        {6, "30314"},
        {7, "Baytown"},
        {10, "Forrest"},
        {11, "Gump"},
        {12, "Bubba Gump Shrimp Co."},
        {13, "+1-111-555-1212 * +1-404-555-1212"},
        {16, "forrestgump@example.com"}}},
      {"ez-vcard--rfc6350-example.vcf",
       {{5, "2875 Laurier"},
        {6, "G1V 2M2"},
        {7, "Quebec"},
        {10, "Simon"},
        {11, "Perreault"},
        {12, "Viagenie"},
        {13, "+1-418-656-9254-102"},
        {14, "+1-418-262-6501"},
        {16, "simon.perreault@viagenie.ca"}}},
      // UTF-16 little-endian with byte-order mark, two cards.
      {"folkerkinzel-vcards--v3utf16bom.vcf",
       {{5, "Berliner Str. 85"},
        {6, "06789"},
        {7, "Halle"},
        {10, "Folker"},
        {11, "Kinzel"},
        {13, "0123-45678"},
        {16, "email1@wumms.de * email2@folker-kinzel.de"}}},
      // UTF-16 big-endian without byte-order mark; letters the code page lacks.
      {"roundcube--utf-16_sample.vcf",
       {{5, "169 Mária Canal"},
        {6, "245-876"},
        {7, "LaPaz"},
        {10, Ansi(u"\u01FCgean")},
        {11, Ansi(u"\u013DdaMont\u00E9")}}},
      // 30 cards, a stray byte in a later one.
      {"ical4j-vcard--vcards-sap.vcf",
       {{10, "Gwendolina"}, {11, "Brown"}, {16, "Gwendolina.Brown@sap.com"}}},
      {"horde-turba--foo.vcf",
       {{5, "4532 W 30th St."},
        {6, "46222-1504"},
        {7, "Indianapolis"},
        {9, "L."},
        {10, "David"},
        {11, "Norris"},
        {12, "Midwest Spectrum Management Alliance, Inc."},
        {13, "+1 (317) 291-5774"},
        {16, "kg9ae@geocities.com"}}},
      // Six cards; the first holds only an e-mail address.
      {"ez-vcard--john_doe_android.vcf", {{16, "john.doe@company.com"}}},
      // Photos: folded base64, a data: URI, a 2.1 body ending in an empty line.
      {"eds--photo-1.vcf", {{10, "photo"}, {16, "photo@no.where"}}},
      {"thunderbird--v4-uri-jpeg.vcf", {{11, "URI JPEG, version 4.0"}}},
      {"aosp-vcard--v21_complicated.vcf",
       {{2, "Pos"},
        {5, "42 Plantation St."},
        {6, "30314"},
        {7, "Baytown"},
        {9, "Hoge"},
        {10, "Forrest"},
        {11, "Gump"},
        {12, "Gump Shrimp Co.;Sales Dept.;Manager;Fish keeper"},
        {13, "(111) 555-1212 * (404) 555-1212 * 0322222222 * 0333333333"},
        {14, "0311111111"},
        {16, "forrestgump@walladalla.com * cell@example.com"}}},
      // Windows-1252 bytes as they stand.
      {"folkerkinzel-vcards--german_ansi.vcf",
       {{7, "Mößlitz"}, {9, "Täve"}, {10, "Sören"}, {11, "Nüßlebaum"}}},
      // Evolution 1.0: bare QUOTED-PRINTABLE on the address.
      {"horde-turba--sfg.vcf",
       {{5, "4 Moore St"},
        {10, "Stuart"},
        {11, "Guthrie"},
        {12, "Eureka IT"},
        {13, "+61 2 9555 4022 * +61 2 9818 4668"},
        {14, "0403 470 123"},
        {16, "sfg@eurekait.com"}}},
      // A phone's 2.1 address over three lines ending in backslashes (a DHL
      // Packstation), after a complete one it replaces.
      {"aosp-vcard--v21_adr_multiple_line.vcf",
       {{5, "Hermann v. Brevern, 9999999, Packstation 999"},
        {6, "99999"},
        {7, "Hamburg"},
        {11, "bogus"}}},
      // Cards nested inside the card: their lines are not the card's.
      {"aosp-vcard--v21_nest.vcf", {{11, "parent"}, {13, "1"}}},
      {"ical4j-vcard--dirk-whitespaceafterbegin.vcf", {{11, "dirk"}, {16, "dirk@sap.com"}}},
      // A group prefix on BEGIN, lower-case names; "name:" is no name line.
      {"eventable-vobject--vcard_with_groups.vcf",
       {{10, "Meister"}, {11, "Berger"}, {15, "+49 3581 123456"}, {16, "mb@goerlitz.de"}}},
      // A fold splits a UTF-8 sequence: UTF-8 only once unfolded.
      {"kde-kcontacts--vcard9.vcf",
       // Its Greek letters are written by ELOT 743 (αβγδ is "avgd").
       {{11, "123???bcdeavgdavgdavgdavgdavgdavgdav????"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ExpectRecord(ReadVCardAddressLines(std::string(VC_TEST_DATA) + "/vcards/" + c.file, kTargets),
                 c.expected, c.file);
  }
}

TEST(vcard_reader, unreadable_card_raises_an_error_naming_the_file) {
  TempHost host;
  const std::string missing = host.Write("x.vcf", "") + ".missing";
  ExpectError<Error>([&] { ReadVCardAddressLines(missing, kTargets); },
                     "Die Vcard-Datei \"" + missing + "\" kann nicht gelesen werden.");
}

TEST(vcard_reader, card_without_a_recognised_line_gives_an_empty_record) {
  TempHost host;
  const char* text = "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:nothing\r\nEND:VCARD\r\n";
  ExpectRecord(ReadCardText(host, text), {}, text);
}

TEST(vcard_reader, a_file_without_any_card_cannot_be_read) {
  TempHost host;
  for (const char* text : {"", "\xFF\xFE", "just some text"}) {
    const std::string path = host.Write("card.vcf", text);
    ExpectError<Error>([&] { ReadVCardAddressLines(path, kTargets); },
                       "Die Vcard-Datei \"" + path + "\" kann nicht gelesen werden.");
  }
}

TEST(vcard_reader, utf16_cards_are_converted_in_memory_and_leave_no_copy) {
  TempHost host;
  const std::u16string card = u"BEGIN:VCARD\r\nN:M\u00FCller;Hans\rTEL:0123\nEND:VCARD\r\n";
  std::string little = "\xFF\xFE", big = "\xFE\xFF", bigWithoutMark;
  for (char16_t c : card) {
    little += char(c & 0xFF);
    little += char(c >> 8);
    big += char(c >> 8);
    big += char(c & 0xFF);
    bigWithoutMark += char(c >> 8);
    bigWithoutMark += char(c & 0xFF);
  }
  for (const std::string& bytes : {little, big, bigWithoutMark}) {
    ExpectRecord(ReadCardText(host, bytes), {{10, "Hans"}, {11, "Müller"}, {13, "0123"}}, "utf16");
    // The whole book would otherwise stay in the host's folder.
    EXPECT_FALSE(fs::exists(ConvertedCopy(host)));
    EXPECT_FALSE(fs::exists(fs::path(host.Folder()) / "PLUGINS"));
  }
}

TEST(vcard_reader, only_even_sized_cards_with_a_zero_byte_are_taken_as_utf16) {
  TempHost host;
  // Odd size: read as it is, so the text ends at its first zero byte.
  ExpectRecord(ReadCardText(host, std::string("N:A\0B", 5)), {{11, "A"}}, "odd");
  // Even size without a zero among the first 502 bytes: read as it is.
  std::string late = "N:Late\r\n" + std::string(500, 'x') + std::string("\0\0", 2) + "\r\nTEL:1";
  if (late.size() % 2) late += ' ';
  ExpectRecord(ReadCardText(host, late), {{11, "Late"}}, "late zero");
}

TEST(vcard_reader, reads_lines_ended_by_cr_lf_cr_or_lf) {
  TempHost host;
  ExpectRecord(ReadCardText(host, "N:A;B\rORG:O\nTEL:1\r\nEMAIL:e"),
               {{10, "B"}, {11, "A"}, {12, "O"}, {13, "1"}, {16, "e"}}, "mixed");
}

TEST(vcard_reader, converts_utf8_cards_to_the_ansi_code_page) {
  TempHost host;
  // With a byte-order mark; without one when valid and multi-byte.
  ExpectRecord(ReadCardText(host, "\xEF\xBB\xBFN:Gro\xC3\x9F;J\xC3\xBCrgen"),
               {{10, "Jürgen"}, {11, "Groß"}}, "bom");
  ExpectRecord(ReadCardText(host, "N:Gro\xC3\x9F;J\xC3\xBCrgen\r\nORG:\xE2\x82\xAC uro"),
               {{10, "Jürgen"}, {11, "Groß"}, {12, "€ uro"}}, "no bom");
  // Windows-1252 bytes are no valid UTF-8 and stay as they are.
  ExpectRecord(ReadCardText(host, "N:Gro\xDF;J\xFCrgen\r\nORG:\xC3\x9F"),
               {{10, "Jürgen"}, {11, "Groß"}, {12, "\xC3\x9F"}}, "ansi");
  // Letters the code page lacks become their best fit or "?", never nothing.
  const std::vector<std::string> lines =
      ReadCardText(host, "N:\xC5\x81\xC3\xB3\x64\xC5\xBA;\xE4\xB8\xAD");
  EXPECT_EQ(lines[11], "Lódz");
  EXPECT_EQ(lines[10], Ansi(u"\u4E2D"));
  EXPECT_EQ(lines[10].size(), 1u);
}

TEST(vcard_reader, decodes_quoted_printable_values_by_their_charset) {
  TempHost host;
  ExpectRecord(
      ReadCardText(host,
                   "N;ENCODING=QUOTED-PRINTABLE:M=FCller;Hans\r\n"
                   "ORG;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:B=C3=BCro=E2=82=AC\r\n"
                   "ADR;QUOTED-PRINTABLE;CHARSET=utf-8:;;Stra=C3=9Fe 1;K=C3=B6ln;;50667\r\n"
                   "TEL;TYPE=FAX;ENCODING=QUOTED-PRINTABLE:0221=2F1\r\n"
                   "EMAIL;ENCODING=QUOTED-PRINTABLE:a=40b.de\r\n"),
      {{5, "Straße 1"},
       {6, "50667"},
       {7, "Köln"},
       {10, "Hans"},
       {11, "Müller"},
       {12, "Büro€"},
       {15, "0221/1"},
       {16, "a@b.de"}},
      "quoted-printable");
}

// Phones write the hex digits of quoted-printable in lower case too.
TEST(vcard_reader, decodes_lower_case_quoted_printable_like_upper_case) {
  TempHost host;
  for (const char* adr : {"ADR;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=c3=9fe 1;K=c3=b6ln;;50667",
                          "ADR;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1;K=C3=B6ln;;50667",
                          "ADR;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=dfe 1;K=f6ln;;50667"})
    ExpectRecord(ReadCardText(host, std::string("BEGIN:VCARD\r\n") + adr + "\r\nEND:VCARD\r\n"),
                 {{5, "Hauptstraße 1"}, {6, "50667"}, {7, "Köln"}}, adr);
}

// Some exporters write UTF-8 and label it ISO-8859-1 or Windows-1252: in a
// card that is UTF-8, a value that is valid UTF-8 is read as UTF-8, or every
// umlaut would reach the host as two letters.
TEST(vcard_reader, a_utf8_value_in_a_utf8_card_stays_utf8_whatever_its_charset_claims) {
  TempHost host;
  // "Müllerstraße 1" and "Köln" in UTF-8 bytes.
  const std::string street = "M\xC3\xBCllerstra\xC3\x9F" "e 1", town = "K\xC3\xB6ln";
  for (const char* charset : {"ISO-8859-1", "iso-8859-1", "Windows-1252", "ISO-8859-15"}) {
    const std::string card = std::string("BEGIN:VCARD\r\nN:Gr\xC3\xBC\xC3\x9F" "e;Anna\r\nADR;CHARSET=") +
                             charset + ":;;" + street + ";" + town + ";;50667\r\nEND:VCARD\r\n";
    ExpectRecord(ReadCardText(host, card),
                 {{5, "Müllerstraße 1"}, {6, "50667"}, {7, "Köln"}, {10, "Anna"}, {11, "Grüße"}},
                 charset);
    ExpectRecord(ReadCardText(host, "\xEF\xBB\xBF" + card),
                 {{5, "Müllerstraße 1"}, {6, "50667"}, {7, "Köln"}, {10, "Anna"}, {11, "Grüße"}},
                 std::string("byte-order mark, ") + charset);
  }
  // In a card that is not UTF-8 the charset holds: "\xFC" is "ü" in all three.
  ExpectRecord(ReadCardText(host, "BEGIN:VCARD\r\nADR;CHARSET=ISO-8859-1:;;M\xFCllerstra\xDF" "e 1;K\xF6ln;;50667\r\n"
                                  "END:VCARD\r\n"),
               {{5, "Müllerstraße 1"}, {6, "50667"}, {7, "Köln"}}, "ansi card");
}

// A vCard 2.1 value whose lines end in a backslash is one value with line
// breaks, which the address line takes as ", "; decoded as any other.
TEST(vcard_reader, reads_a_vcard_2_1_value_continued_by_backslashes) {
  TempHost host;
  struct Case {
    std::string text;
    ExpectedLines expected;
  };
  const Case cases[] = {
      {"BEGIN:VCARD\r\nVERSION:2.1\r\nN:Maier\r\n"
       "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hinterhof\\\r\n"
       "K=C3=B6lner Str. 1;K=C3=B6ln;;50667\r\nTEL;FAX:0221 1\r\nEND:VCARD\r\n",
       {{5, "Hinterhof, Kölner Str. 1"}, {6, "50667"}, {7, "Köln"}, {11, "Maier"}, {15, "0221 1"}}},
      // UTF-16, no VERSION.
      {Utf16LittleEndian(u"ORG:Firma\\\r\nVertrieb\r\nADR:;;c/o M\u00FCller\\\r\nRing 2;Bonn;;53111\r\n"),
       {{5, "c/o Müller, Ring 2"}, {6, "53111"}, {7, "Bonn"}, {12, "Firma, Vertrieb"}}},
      // vCard 3.0: the backslash stays, the next line is none the import takes.
      {"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Maier\r\nADR:;;Hinterhof\\\r\nRing 2;Bonn;;53111\r\n"
       "END:VCARD\r\n",
       {{5, "Hinterhof\\"}, {11, "Maier"}}},
  };
  for (const Case& c : cases) ExpectRecord(ReadCardText(host, c.text), c.expected, c.text);
}

TEST(vcard_reader, imports_only_the_first_card_of_a_file) {
  TempHost host;
  ExpectRecord(ReadCardText(host,
                            "N:Before\r\n"
                            "begin:vcard  \r\nN:First\r\n"
                            "BEGIN:VCARD\r\nN:Agent\r\nTEL:9\r\nEND:VCARD\r\n"
                            "TEL:1\r\nend:VCARD \r\n"
                            "BEGIN:VCARD\r\nN:Second\r\nEMAIL:x@y\r\nEND:VCARD\r\n"),
               {{11, "First"}, {13, "1"}}, "several");
  ExpectRecord(ReadCardText(host, "N:No card\r\nTEL:1\r\nEND:VCARD\r\nEMAIL:e\r\n"),
               {{11, "No card"}, {13, "1"}, {16, "e"}}, "no begin");
  ExpectRecord(ReadCardText(host, "BEGIN:VCARD\r\nN:Cut\r\nTEL:1"), {{11, "Cut"}, {13, "1"}},
               "no end");
}

TEST(vcard_reader, text_ends_at_the_first_zero_byte) {
  TempHost host;
  ExpectRecord(ReadCardText(host, std::string("N:A\r\n\0TEL:1\r\n", 13)), {{11, "A"}}, "zero");
}

TEST(vcard_reader, reads_a_card_from_bytes_without_touching_files) {
  TempHost host;
  const std::string card("\xFF\xFEN\0:\0X\0", 8);
  ExpectRecord(ReadVCardAddressLinesFromBytes(card, kTargets), {{11, "X"}}, "bytes");
  EXPECT_FALSE(fs::exists(ConvertedCopy(host)));
}

}  // namespace
}  // namespace vc

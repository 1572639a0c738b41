#pragma once
// What the recogniser knows of how addresses are written, as tables a reader
// can extend: each entry in folded form (small letters, see Fold). The rules
// that use them are in the files of their topic.
#include <string_view>

namespace vc::textaddr {

enum class PhoneKind { Telephone, Mobile, Fax };

// A label before a number and the kind it gives ("tel." Telephone, "m"
// Mobile, "telefax" Fax). Found: the entry, longest first.
struct PhoneLabel {
  std::string_view text;
  PhoneKind kind;
};
// The label that the folded text `before` ends with, at a word's start, or
// nullptr.
const PhoneLabel* PhoneLabelAtEnd(std::string_view foldedBefore);

// Words of a segment that make its numbers anything but phone numbers
// (register, tax, bank, dates): compared with a word's folded start.
bool IsNoPhoneWord(std::string_view foldedWord);

// The words of a register, tax or bank line and of a copyright note: such a
// line names no organisation to take.
bool IsRegisterWord(std::string_view foldedWord);

// Legal forms, as the words end a company's name ("gmbh", "e.v.", "ag",
// "& co. kg" is a form plus its "& co."). Returns the length in bytes of the
// legal form that starts `folded` at a word's start and ends at a word's
// end, 0 when none does.
std::size_t LegalFormAt(std::string_view folded);

// Street words: a street's name ends with one ("hauptstraße", "am ring") or
// holds one as a word ("straße des 17. juni").
bool IsStreetWord(std::string_view foldedWord);
// "Postfach" and its kin, at a word's start.
bool IsPostBoxWord(std::string_view foldedWord);

// Salutations ("herr", "frau") and academic or official titles ("dr.",
// "prof.", "dipl.-ing.", "med.") written before a name.
bool IsSalutation(std::string_view foldedWord);
bool IsTitleWord(std::string_view foldedWord);
// Letters after a name ("mba", "ll.m.") and the marks of signing for or
// writing to someone ("i.a.", "ppa.", "z. hd."): no part of the name.
bool IsPostNominal(std::string_view foldedWord);
bool IsSigningMark(std::string_view foldedWord);
// Particles that begin a family name ("von", "van", "zu", "de").
bool IsNameParticle(std::string_view foldedWord);
// Given names common in Germany, Austria and Switzerland.
bool IsGivenName(std::string_view foldedWord);
// Job titles and departments ("geschäftsführer", "rechtsanwalt",
// "vertrieb"), also as the end of a compound ("vertriebsleiter").
bool IsJobWord(std::string_view foldedWord);
// Words that make a line without a legal form an organisation's name
// ("praxis", "verein", "hotel"), also as the end of a compound.
bool IsOrganisationWord(std::string_view foldedWord);

// Country names that may follow a locality ("germany", "schweiz").
bool IsCountryName(std::string_view foldedWord);
// Connecting words inside a locality ("am", "an der", "a.").
bool IsLocalityConnector(std::string_view foldedWord);

// Mobile prefixes of German numbers, digits only after the country code or
// the trunk zero ("15", "16", "17").
bool HasGermanMobilePrefix(std::string_view digits);

// Lines that open a signature ("mit freundlichen grüßen", "best regards"):
// true when the folded line starts with one.
bool IsGreeting(std::string_view foldedLine);
// Lines that begin a quoted earlier mail ("-----original message-----",
// "von:" with "gesendet:") or a disclaimer ("diese e-mail enthält").
bool IsQuoteHeader(std::string_view foldedLine);
bool IsDisclaimerStart(std::string_view foldedLine);

// Headings, matched at a folded line's start and ending at a word's end:
// the owner ("inhaber"), the people who represent ("geschäftsführer",
// "vertreten durch"), sections whose content is never the address's
// ("datenschutzbeauftragter", "aufsichtsrat", "hosting"), and others that
// only name what follows ("impressum", "anschrift"). Each returns the
// length of the heading, 0 when the line starts with none.
std::size_t OwnerHeadingAt(std::string_view foldedLine);
std::size_t PersonHeadingAt(std::string_view foldedLine);
std::size_t ExcludedHeadingAt(std::string_view foldedLine);
std::size_t PlainHeadingAt(std::string_view foldedLine);
// Labels of a line's content that are no phone number, no name and no
// organisation ("e-mail:", "web:", "internet:").
std::size_t OtherLabelAt(std::string_view foldedLine);

}  // namespace vc::textaddr

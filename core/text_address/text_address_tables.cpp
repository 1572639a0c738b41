/*
 * Keyword tables and lookup predicates that tell what a word, line or line start is in a contact
 * block: phone labels, legal forms, street and post-box words, salutations, titles, names, job and
 * organisation words, countries, greetings, quote and disclaimer lines, and headings. Three kinds
 * of match are used: exact whole-word lookup in a hashed WordSet, prefix tests that must stop at a
 * word's end, and suffix tests that catch compound words. Every table is a function-local or
 * file-local static, built once on first use and never changed, so calls share no other state.
 * Comparison is byte-exact against lower-case entries, and only some predicates strip surrounding
 * marks with Bare before looking up.
 */
#include "core/text_address/text_address_tables.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "core/text_address/text_address_chars.h"

namespace vc::textaddr {

// Entries are UTF-8 (u8 literals), as the text being recognised is; the
// tree's other literals are Windows-1252.

namespace {

using Table = std::initializer_list<std::string_view>;

// Decides whether an entry that matched the first `at` bytes stops at a word's end. It is true at
// the text's end. When the entry's last byte is an ASCII letter, a digit or a non-ASCII byte, it
// is true only if the next byte is neither a letter byte nor a digit. It reads text[at - 1], so
// `at` must be at least 1; LongestAtStart only calls it with the size of a non-empty entry.
// Example: "agentur" with "ag" gives at = 2, where 'g' is followed by 'e', so the result is false.
bool EndsWord(std::string_view text, std::size_t at) {
  if (at >= text.size()) return true;
  const char c = text[at];
  if (IsAsciiLetter(text[at - 1]) || IsAsciiDigit(text[at - 1]) ||
      static_cast<unsigned char>(text[at - 1]) >= 0x80)
    return !IsLetterByte(c) && !IsAsciiDigit(c);
  return true;  // an entry ending in a mark ("inh.", "tel.") ends where it ends
}

// The longest entry that starts `text` and ends at a word's end.
std::size_t LongestAtStart(std::string_view text, Table table) {
  // Tries every entry and keeps the longest one that is a prefix of `text` and passes EndsWord, so
  // "gmbh & co. kg, berlin" yields 13 rather than the 4 of "gmbh". An entry only as long as the
  // best so far never replaces it. 0 means that no entry fits, which is also the result for an
  // empty text. Callers use the result as the number of bytes the match covers.
  std::size_t best = 0;
  for (std::string_view entry : table)
    if (entry.size() > best && text.substr(0, entry.size()) == entry && EndsWord(text, entry.size()))
      best = entry.size();
  return best;
}

// A table asked whole words of: hashed once, since every word of a text is
// looked up in several of them.
class WordSet {
 public:
  // The set holds views into the string literals of the table, which have static storage, so the
  // views stay valid for the whole program. Each WordSet in this file is a static inside its
  // predicate and is hashed on that predicate's first call.
  WordSet(Table words) : words_(words.begin(), words.end()) {}
  // The lookup is exact and byte-for-byte: neither "Herr" nor "herr," finds the entry "herr".
  bool Has(std::string_view word) const { return words_.count(word) != 0; }

 private:
  std::unordered_set<std::string_view> words_;
};

// A plain adapter that adds no lower-casing and no mark stripping. Each predicate decides for
// itself whether to pass the word through Bare first.
bool In(std::string_view word, const WordSet& set) { return set.Has(word); }

// A suffix test with no word-boundary check, so a compound word matches by its last part:
// "hauptstr." ends with "str." and "zahnarztpraxis" ends with "praxis". An entry longer than the
// word is skipped, so an empty word matches nothing.
bool EndsWithAny(std::string_view word, Table table) {
  for (std::string_view entry : table)
    if (word.size() >= entry.size() && word.substr(word.size() - entry.size()) == entry) return true;
  return false;
}

// A word without the marks around it: "(Saale)," gives "saale" for
// comparisons with tables of bare words.
std::string_view Bare(std::string_view w) {
  while (!w.empty() && std::strchr(",;:()\"'", w.front())) w.remove_prefix(1);
  while (!w.empty() && std::strchr(",;:()\"'", w.back())) w.remove_suffix(1);
  // Stripping stops at the first byte that is not in the mark set, and '.' and '-' are not in it.
  // So "(bad)" gives "bad", while "st.-nr." keeps its dots and hyphen.
  return w;
}

// Lower-case label texts, each tied to the kind of number it announces. Spelling variants stand
// side by side ("tel", "tel.", "tel.-nr.") because PhoneLabelAtEnd compares whole suffixes and
// does not normalise dots or hyphens. Single letters such as "t", "m" and "f" are labels too; the
// word-start rule in PhoneLabelAtEnd stops them from matching the last letter of a longer word.
const PhoneLabel kPhoneLabels[] = {
    {"telefon", PhoneKind::Telephone},      {"tel.", PhoneKind::Telephone},
    {"tel", PhoneKind::Telephone},          {"fon", PhoneKind::Telephone},
    {"fon.", PhoneKind::Telephone},         {"phone", PhoneKind::Telephone},
    {"telephone", PhoneKind::Telephone},    {"t", PhoneKind::Telephone},
    {"t.", PhoneKind::Telephone},           {"telefonnummer", PhoneKind::Telephone},
    {"tel.-nr.", PhoneKind::Telephone},     {"tel.nr.", PhoneKind::Telephone},
    {"tel.-nr", PhoneKind::Telephone},      {"telefon-nr.", PhoneKind::Telephone},
    {"rufnummer", PhoneKind::Telephone},    {"festnetz", PhoneKind::Telephone},
    {"zentrale", PhoneKind::Telephone},     {u8"büro", PhoneKind::Telephone},
    {"office", PhoneKind::Telephone},       {"telefon/phone", PhoneKind::Telephone},
    {"tel./phone", PhoneKind::Telephone},   {"\xe2\x98\x8e", PhoneKind::Telephone},
    {"\xf0\x9f\x93\x9e", PhoneKind::Telephone},
    {"mobil", PhoneKind::Mobile},           {"mobil.", PhoneKind::Mobile},
    {"mobile", PhoneKind::Mobile},          {"mobiltelefon", PhoneKind::Mobile},
    {"mobilnummer", PhoneKind::Mobile},     {"mobilfunk", PhoneKind::Mobile},
    {"handy", PhoneKind::Mobile},           {"mob.", PhoneKind::Mobile},
    {"mob", PhoneKind::Mobile},             {"m", PhoneKind::Mobile},
    {"m.", PhoneKind::Mobile},              {"cell", PhoneKind::Mobile},
    {"natel", PhoneKind::Mobile},           {"\xf0\x9f\x93\xb1", PhoneKind::Mobile},
    {"fax", PhoneKind::Fax},                {"fax.", PhoneKind::Fax},
    {"telefax", PhoneKind::Fax},            {"f", PhoneKind::Fax},
    {"f.", PhoneKind::Fax},                 {"faxnummer", PhoneKind::Fax},
    {"fax-nr.", PhoneKind::Fax},            {"fax-nummer", PhoneKind::Fax},
    {"telefax-nr.", PhoneKind::Fax},
};

}  // namespace

// Looks for a label that ends `before`, the text in front of a number, and returns a pointer into
// kPhoneLabels to the longest fitting label. It returns null when none fits, which is always the
// case for an empty `before`, since every label is non-empty. Example: "tel./phone" ends with both
// "phone" and "tel./phone". "phone" follows a '/', which the word-start rule allows, but the
// 10-byte entry beats the 5-byte one.
const PhoneLabel* PhoneLabelAtEnd(std::string_view before) {
  const PhoneLabel* best = nullptr;
  for (const PhoneLabel& label : kPhoneLabels) {
    const std::string_view t = label.text;
    if (t.size() > before.size() || before.substr(before.size() - t.size()) != t) continue;
    // The label must begin a word: a letter byte, a digit, '-' or '.' just before it rules it out.
    // Example: in "mobiltelefon" the label "telefon" would start at byte 5, right after 'l', and
    // is skipped. Only the whole entry "mobiltelefon" counts, which gives Mobile rather than
    // Telephone.
    const std::size_t start = before.size() - t.size();
    // At a word's start: "hotel" does not end with the label "tel".
    if (start > 0 && (IsLetterByte(before[start - 1]) || IsAsciiDigit(before[start - 1]) ||
                      before[start - 1] == '-' || before[start - 1] == '.'))
      continue;
    // Only a strictly longer label replaces the current best, so among labels of equal length the
    // one earlier in kPhoneLabels wins.
    if (!best || t.size() > best->text.size()) best = &label;
  }
  return best;
}

// A prefix test against register, tax, bank, court, weekday, opening-hours, date, post-box and
// reference-number words. Long entries match as plain prefixes, so "steuernummer:" and "iban-nr"
// are caught. Any table order gives the same result, because the first fitting entry returns true.
bool IsNoPhoneWord(std::string_view w) {
  static const Table kStarts = {
      "hrb",        "hra",          "hr ",        "handelsregister", "registergericht",
      "registernummer", "register", "amtsgericht", "ust",           "umsatzsteuer",
      "steuernummer", "steuer-nr",  "st.-nr",     "st.nr",          "stnr",
      "steuer",     "uid",          "iban",       "bic",            "swift",
      "konto",      "kto",          "blz",        "bankverbindung", "bank",
      "firmenbuch", "fn",           "zvr",        "vereinsregister", "vr",
      "w-idnr",     "wirtschafts-id", u8"gläubiger", "sitz",          "datum",
      u8"öffnungszeit", u8"geöffnet",   "mo",         "di",             "mi",
      "do",         "fr",           "sa",         "montag",
      "dienstag",   "mittwoch",     "donnerstag", "freitag",        "samstag",
      "sonntag",    "uhr",          "durchwahl",  "dw",             "postfach",
      "pf",         "ik",           "ik-nr",      "betriebsnummer", "eori",
      "idnr",       "id-nr",        "mwst",       "vat",            "tax",
      "registration", "court",      "che-",       "atu",            "gln",
      "plz",        u8"© ",           "copyright",  "stand",          "ident",
      "lanr",       "bsnr",         "kammer",     "zulassung",      "aktenzeichen",
      "az",         "isbn",         "issn",       "kundennummer",   "kd.-nr",
      "rechnung",   "auftrag",      "bestellnummer", "art.-nr",     "artikel",
  };
  // Example of the short-entry rule below: "ust-idnr." matches "ust" because '-' follows it.
  // "usta" does not match, because 'a' is a letter byte. A word shorter than an entry fails that
  // entry's prefix test.
  for (std::string_view s : kStarts) {
    if (w.substr(0, s.size()) != s) continue;
    // Short entries only as whole words: "mo" is Monday, "mobil" is not.
    if (s.size() <= 3 && w.size() > s.size() && IsLetterByte(w[s.size()])) continue;
    return true;
  }
  return false;
}

// Returns the byte length of the longest legal form at the start of lower-case `f` that ends at a
// word's end, or 0 when there is none. Example: "gmbh & co. kg, köln" gives 13, and "agentur"
// gives 0.
std::size_t LegalFormAt(std::string_view f) {
  // Spacing and punctuation variants are separate entries ("gmbh & co. kg", "gmbh & co.kg", "gmbh
  // co. kg") because matching is byte-exact and skips no spaces. Through LongestAtStart the
  // longest variant present wins.
  static const Table kForms = {
      "gmbh & co. kg", "gmbh & co kg", "gmbh & co. kgaa", "gmbh & co. ohg", "gmbh & co.kg",
      u8"ug (haftungsbeschränkt) & co. kg", "ag & co. kg", "se & co. kg", "gmbh co. kg",
      u8"ug (haftungsbeschränkt)", "ug (haftungsbeschraenkt)", u8"ug(haftungsbeschränkt)",
      "gmbh", "ggmbh", "mbh", "gesmbh", "ges.m.b.h.", "ges.m.b.h", "g.m.b.h.", "ag", "kg",
      "kgaa", "ohg", "gbr", "ug", "e.v.", "e. v.", "ev", "e.k.", "e. k.", "e.kfm.", "e.kfr.",
      "eg", "e.g.", "e.gen.", "se", "partg", "partgmbb", "partg mbb", "mbb", "og", "keg",
      "ltd.", "ltd", "limited", "inc.", "inc", "llc", "llp", "plc", "corp.", "s.a.",
      u8"sàrl", u8"s.à r.l.", "sarl", "sagl", "stiftung",
      u8"stiftung bürgerlichen rechts", "e.u.", u8"kdör", u8"adör", u8"aör", "b.v.",
      "s.r.l.", "srl", "s.p.a.", "a.s.", "n.v.", "co. kg", "& co. kg", "& partner", "und partner",
      "& partner mbb", "& partner partg mbb", u8"& partner rechtsanwälte",
      "kg a.a.", u8"gesellschaft mit beschränkter haftung", "aktiengesellschaft",
      "kommanditgesellschaft", "offene handelsgesellschaft", "eingetragener verein",
      "eingetragene genossenschaft", "partnerschaftsgesellschaft",
  };
  const std::size_t n = LongestAtStart(f, kForms);
  if (n == 0) return 0;
  // A form is a word of its own: "ag" in "agentur" was ruled out above; one
  // that is a common word in a name ("verein", "stiftung") only at a name's
  // end.
  return n;
}

bool IsRegisterWord(std::string_view w) {
  static const Table kStarts = {"hrb", "hra", "handelsregister", "registergericht", "registernummer",
                                "amtsgericht", "ust-id", "ust.-id", "ustid", "ust-idnr", "umsatzsteuer",
                                "steuernummer", "steuer-nr", "iban", "bic", "bankverbindung",
                                "konto", "firmenbuch", "vereinsregister", "registereintrag",
                                "eingetragen", "zvr", "uid-nr", "uid", "sitz", u8"©", "copyright",
                                "(c)", u8"gläubiger", "w-idnr", "wirtschafts-id"};
  for (std::string_view s : kStarts) {
    if (w.substr(0, s.size()) != s) continue;
    if (s.size() <= 3 && w.size() > s.size() && IsLetterByte(w[s.size()])) continue;
    return true;
  }
  return false;
}

bool IsStreetWord(std::string_view w) {
  // Bare runs first, so "hauptstr.," becomes "hauptstr." and its trailing comma does not hide the
  // ending "str.".
  w = Bare(w);
  static const Table kEnds = {
      u8"straße", "strasse", "str.", "str",  "weg",    "platz",  "pl.",    "allee",   "gasse",
      "ring",   "damm",    "ufer", "chaussee", "steig", "pfad", "markt",  "hof",     "berg",
      "graben", "wall",    "tor",  u8"brücke", "park",  "garten", "feld",   "anger",   "kamp",
      "twiete", "stieg",   "zeile", "promenade", u8"gürtel", u8"lände", "kai", "kehre", "stich",
      "winkel", u8"höhe",    "hang", "grund", "wiese", "aue",    "au",     "bogen",   "gang",
      "grube",  "hafen",   "heide", "horst", u8"hütte", "kamp",  "kanal",  "kreuz",   "leite",
      "moor",   u8"mühle",   "rain", "redder", "reihe", "ried",  "ries",   "stadtweg", "steg",
      "stiege", "wald",    "wang", "warte", "wende", "werder", u8"wörth", "zentrum", "boulevard",
      "quai",   "rue",     "strade", "via", "viale", "piazza", "esplanade", "passage", "siedlung",
      u8"stätte", "halde",   "acker", "breite", u8"gärten", "plan",  "ort",   "eck",      "ecke",
  };
  // A word under two bytes after stripping is rejected before the suffix test. The test itself
  // does not check where the ending starts, so a lone "weg" counts just as "feldweg" does.
  if (w.size() < 2) return false;
  return EndsWithAny(w, kEnds);
}

// Looks up the word exactly after Bare: "postfach:" becomes "postfach" and matches.
// "postfachnummer" does not match, because this predicate makes no prefix or suffix test.
bool IsPostBoxWord(std::string_view w) {
  static const WordSet kWords = {"postfach", u8"postschließfach", "pf", "pf.", "postbox",
                               "p.o.", "po", "postlagernd", "case", "casella"};
  return In(Bare(w), kWords);
}

// An exact lookup with marks kept: "herrn" matches but "herrn," does not. This is why both dotted
// and undotted forms ("hr.", "mr", "mr.") are listed.
bool IsSalutation(std::string_view w) {
  static const WordSet kWords = {"herr", "herrn", "frau", "hr.", "fr.", "mr.", "mrs.", "ms.",
                               "mr", "mrs", "ms", u8"fräulein"};
  return In(w, kWords);
}

// An exact lookup of academic and professional titles, or either of two prefix families. These are
// any word of six or more bytes starting with "dipl.-", and any word of four or more bytes
// starting with "dr.-". So "dipl.-wirt.-inf." counts without its own entry. Titles written as one
// word, such as "dr.rer.nat.", need entries of their own because the word is looked up whole.
bool IsTitleWord(std::string_view w) {
  static const WordSet kWords = {
      "eur.ing.", "eur-ing.",
      "dr.",      "prof.",     "dr.-ing.",  "dr.ing.",    "dipl.-ing.", "dipl.ing.", "dipl.",
      "dipl.-kfm.", "dipl.-kffr.", "dipl.-kff.", "dipl.-inf.", "dipl.-inform.", "dipl.-psych.",
      "dipl.-betriebsw.", "dipl.-volksw.", "dipl.-phys.", "dipl.-chem.", "dipl.-biol.",
      u8"dipl.-päd.", "dipl.-jur.", "dipl.-wirt.-ing.", "dipl.-oec.", "dipl.-des.", "dipl.-math.",
      "dipl.-geogr.", "dipl.-soz.", u8"dipl.-ök.", "mag.",    "mag.a",      "ing.",     "di",
      "dkfm.",    "med.",      "dent.",     "vet.",       "rer.",       "nat.",     "pol.",
      "phil.",    "jur.",      "oec.",      "habil.",     "h.c.",       "mult.",    "pd",
      "priv.-doz.", "univ.-prof.", "hon.-prof.", "apl.",  "em.",        "dr.med.",  "dr.med.dent.",
      "dr.rer.nat.", "dr.phil.", "dr.jur.", "dr.-ing.habil.", "dres.", "sen.", "mmag.", "dipl.-kfm",
      "(fh)",     "(univ.)",   "(th)",      "(ba)",       "(tu)",       "bsc", "ing.(grad.)",
      "rer.pol.", "dr.rer.pol.", "techn.", "sc.", "math.", "dr.h.c.", "professor", "doktor",
      "ao.", "o.", "univ.prof.", "dipl.-ing.(fh)", "dr. med.", "dr.med.vet.", "med.vet.",
      "dipl.-ing.", "bakk.", "mba.", "staatl.", "gepr.",
  };
  // Each size guard ensures the substring holds the full prefix before it is compared. "dipl."
  // itself, at five bytes, fails the first guard and is matched through the set instead.
  return In(w, kWords) || (w.size() > 5 && w.substr(0, 6) == "dipl.-") ||
         (w.size() > 3 && w.substr(0, 4) == "dr.-");
}

// Bare runs first, then the word is looked up exactly, so "m.sc.," becomes "m.sc." and matches.
bool IsPostNominal(std::string_view w) {
  w = Bare(w);
  static const WordSet kWords = {
      "mba",  "ll.m.", "llm",   "m.a.",  "b.a.",  "m.sc.", "b.sc.", "msc",  "bsc",  "ma",
      "ba",   "b.eng.", "m.eng.", "beng", "meng", "phd",   "ph.d.", "cfa",  "cpa",  "m.e.s.",
      "mes",  "dba",   "m.b.a.", "mph",  "jr.",  "sen.",  "jun.",  "sr.",  "d.o.", "ll.b.",
      "b.a.", "m.a.s.", "mas",  "emba", "pmp",  "cisa",  "cissp", "m.ed.", "b.ed.", "bakk.",
      "msc.", "bsc.", "ma.", "ba.", "dipl.", "mag.", "(fh)", "(univ.)", "eur.", "ing.",
  };
  return In(w, kWords);
}

// Phrases for signing on behalf of someone and for naming a recipient are listed as their single
// words ("i.", "a.", "z.", "hd.", "im", "auftrag"). Each word of such a phrase therefore tests
// true on its own. Marks are not stripped, so "i.a.," does not match.
bool IsSigningMark(std::string_view w) {
  static const WordSet kWords = {"i.", "a.",  "i.a.", "i.a",  "ia",   "i.v.", "i.v",  "iv.",
                               "v.", "ppa.", "ppa", "pp.",  "p.p.", "gez.", "i.auftr.", "im",
                               "auftrag", "i.n.", "p.o.", "per", "z.", "hd.", "z.hd.", "zhd.",
                               "z.h.", "attn.", "attn:", "c/o", "zu", u8"händen"};
  return In(w, kWords);
}

// An exact lookup of lower-case particles: "Von" matches only once it has been lower-cased, and
// "von," does not match.
bool IsNameParticle(std::string_view w) {
  static const WordSet kWords = {"von", "van", "zu", "de", "der", "den", "vom", "zum", "zur",
                               "di", "da", "del", "della", "ten", "ter", "te", "la", "le",
                               "du", "dos", "das", "af", "av", "op", "auf", "mac", "vander"};
  return In(w, kWords);
}

// One lower-case set of given names. Names listed twice collapse into one entry of the hash set. A
// hyphenated name matches only when it is listed whole ("karl-heinz"); any other hyphenated name
// fails unless its parts are tested one by one.
bool IsGivenName(std::string_view w) {
  static const WordSet kNames = {
      // Men
      "achim", "adam", "adrian", "albert", "albrecht", "alexander", "alfred", "ali", "andreas",
      u8"andré", "andre", "andrej", "anton", "armin", "arne", "arno", "arnold", "artur", "axel",
      "benedikt", "benjamin", "bernd", "bernhard", "bert", "bertram", u8"björn", "bjoern",
      "bodo", "boris", "bruno", "burkhard", "carl", "carsten", "christian", "christoph",
      "christopher", "claus", "clemens", "constantin", "daniel", "david", "denis", "dennis",
      "detlef", "dieter", "dietmar", "dietrich", "dirk", "dominik", "eberhard", "edgar",
      "eduard", "egon", "elias", "emil", "erich", "erik", "eric", "ernst", "erwin", "eugen",
      "fabian", "falk", "felix", "ferdinand", "florian", "frank", "franz", "fred", "friedrich",
      "fritz", "georg", "gerald", "gerd", "gerhard", "gernot", "gert", "gottfried", "gregor",
      u8"günter", u8"günther", "guido", "gunnar", "gustav", "hannes", "hans", u8"hans-jürgen",
      "hans-peter", "hans-joachim", "harald", "hartmut", "heiko", "heinrich", "heinz",
      "helmut", "helmuth", "henning", "henrik", "herbert", "hermann", "holger", "horst",
      "hubert", "hugo", "ingo", "jakob", "jan", "jannik", "jens", "joachim", "jochen",
      "johann", "johannes", "jonas", "jonathan", u8"jörg", "joerg", "josef", "joseph",
      "julian", "julius", u8"jürgen", "juergen", "kai", "karl", "karl-heinz", "karsten",
      "kaspar", "kilian", "klaus", "konrad", "konstantin", "kurt", "lars", "lennart", "leo",
      "leon", "leonhard", "lorenz", "lothar", "louis", "lucas", "ludwig", "lukas", "lutz",
      "manfred", "manuel", "marc", "marcel", "marco", "marcus", "mario", "marius", "mark",
      "markus", "martin", "mathias", "matthias", "max", "maximilian", "michael", "mirko",
      "moritz", "nico", "niklas", "niko", "nikolaus", "nils", "norbert", "olaf", "oliver",
      "oskar", "otto", "pascal", "patrick", "paul", "peter", "philipp", "phillip", "rainer",
      "ralf", "ralph", "reiner", "reinhard", "reinhold", "rene", u8"rené", "richard", "robert",
      "robin", "roland", "rolf", "roman", "rudolf", u8"rüdiger", "ruediger", "sascha",
      "sebastian", "siegfried", "simon", "stefan", "steffen", "stephan", "sven", "swen",
      "theo", "theodor", "thilo", "thomas", "thorsten", "tilo", "tim", "timo", "tobias",
      "tom", "torsten", "udo", "ulf", "ulrich", "uwe", "valentin", "viktor", "vincent",
      "volker", "walter", "werner", "wilfried", "wilhelm", "willi", "wolfgang", "wolf",
      "urs", "beat", "reto", "res", "ueli", "hanspeter", u8"hansjörg", u8"jürg", "kurt",
      "lukas", "mathis", "nils", "adolf", "alois", "leopold", "ignaz", "engelbert", "gottlieb",
      "rupert", "sepp", "florian", "jakob", "raphael", "rafael", "samuel", "jeremias",
      "john", "james", "william", "george", "richard", "charles", "joseph", "steven", "kevin",
      "brian", "jason", "mike", "chris", "andrew", "mehmet", "mustafa", "ahmet", "ivan",
      "sergej", "dmitri", "piotr", "marek", "tomasz", "pavel", "luca", "giuseppe", "giovanni",
      "antonio", "francesco", "pierre", "jean", "jean-pierre", "michel", "juan", "carlos",
      "jose", u8"josé", "pedro", "miguel", "jesper", "lasse", "henk", "jaap", "kees",
      // Women
      "agnes", "alexandra", "alice", "aline", "amelie", "andrea", "angela", "angelika",
      "anja", "anke", "anna", "annette", "anne", "annika", "antje", "astrid", "barbara",
      "beate", "bettina", "bianca", "birgit", "brigitte", "carina", "carmen", "carola",
      "caroline", "charlotte", "christa", "christiane", "christina", "christine", "claudia",
      "cornelia", "dagmar", "daniela", "diana", "doris", "dorothea", "edith", "elena",
      "elisabeth", "elke", "ella", "ellen", "emilia", "emma", "erika", "eva", "franziska",
      "frauke", "friederike", "gabi", "gabriele", "gerda", "gertrud", "gisela", "gudrun",
      "hanna", "hannah", "heidi", "heike", "helena", "helene", "helga", "henrike", "hildegard",
      "ilse", "ina", "ines", "inge", "ingeborg", "ingrid", "irene", "iris", "isabel",
      "isabell", "jana", "janina", "jasmin", "jennifer", "jessica", "johanna", "julia",
      "juliane", "jutta", "karin", "katharina", "kathrin", "katja", "katrin", "kerstin",
      "kirsten", "klara", "claire", "kristin", "laura", "lea", "lena", "lina", "lisa",
      "luise", "lydia", "magdalena", "maike", "manuela", "mareike", "margarete", "margit",
      "maria", "marie", "marina", "marion", "marlene", "martha", "martina", "melanie", "meike",
      "michaela", "miriam", "monika", "nadine", "nadja", "natalie", "nicole", "nina", "nora",
      "patricia", "paula", "petra", "pia", "ramona", "rebecca", "regina", "renate", "rita",
      "rosa", "rosemarie", "ruth", "sabine", "sabrina", "sandra", "sara", "sarah", "silke",
      "silvia", "simone", "sofia", "sophia", "sophie", "stefanie", "stephanie", "susanne",
      "svenja", "sylvia", "tanja", "tatjana", "theresa", "tina", "ulla", "ulrike", "ursula",
      "ute", "vanessa", "vera", "verena", "veronika", "viktoria", "waltraud", "wiebke",
      "yvonne", "zoe", "brigitta", "gabriela", "corinne", "rahel", "regula", "vreni",
      "verena", "doris", "elfriede", "hermine", "theresia", "kathrin", "carla", "lara",
      "leonie", "mia", "marta", "annemarie", "anneliese", "liselotte", "mary", "jane", "linda",
      "susan", "karen", "sarah", "laura", "olga", "natascha", "svetlana", "anna-lena",
      "marie-luise", "eva-maria", "ann-kathrin", "ayse", "fatma", "elif", "sonja", "heidrun",
      "kornelia", "gundula", "almut", "ilona", "ingeborg", "beatrix", "beatrice", "melina",
      "hilde", "hedwig", "josefine", "stefania", "eleonore", "lotte", "antonia", "valerie",
  };
  return In(w, kNames);
}

// Bare runs first. The word then counts if it is in kWords, or if it is longer than six bytes and
// ends with a kEnds suffix. Example: "projektleiterin" (15 bytes) ends with "leiterin" and is
// true. "leiter" alone is only six bytes, so it fails the length test, and it is not in kWords, so
// it is false. Lengths are bytes, so an umlaut counts twice.
bool IsJobWord(std::string_view w) {
  w = Bare(w);
  static const WordSet kWords = {
      u8"geschäftsführer", u8"geschäftsführerin", u8"geschäftsführung", "inhaber", "inhaberin",
      "vertrieb", "verkauf", "leitung", "manager", "managerin", "assistenz", "sekretariat",
      "consultant", "engineer", "developer", "entwickler", "entwicklerin", "abteilung", "abt.",
      "head", "director", "direktor", "direktorin", "ceo", "cto", "cfo", "coo", "founder",
      "co-founder", u8"gründer", u8"gründerin", "vorstand", "vorsitzender", "vorsitzende",
      "prokurist", "prokuristin", "mitarbeiter", "mitarbeiterin", "kundenservice",
      "kundendienst", "support", "buchhaltung", "einkauf", "marketing", "personal",
      "sales", "account", "rechtsanwalt", u8"rechtsanwältin", "ra", "rain", "steuerberater",
      "steuerberaterin", "stb", "notar", "notarin", "zahnarzt", u8"zahnärztin", "arzt", u8"ärztin",
      "fachanwalt", u8"fachanwältin", "architekt", "architektin", "meister", "meisterin",
      "dozent", "dozentin", "lehrer", "lehrerin", "pressestelle", u8"öffentlichkeitsarbeit",
      "redaktion", "webmaster", "tierarzt", u8"tierärztin", "heilpraktiker", "heilpraktikerin",
      "physiotherapeut", "physiotherapeutin", "psychotherapeut", "psychotherapeutin",
      u8"wirtschaftsprüfer", u8"wirtschaftsprüferin", "steuerfachangestellte", u8"fachärztin",
      "facharzt", u8"kieferorthopäde", u8"kieferorthopädin", "apotheker", "apothekerin",
      "ingenieur", "ingenieurin", "partnerin", "owner", "president", u8"präsident",
      u8"präsidentin", "secretary", "officer", "specialist", "coordinator", "koordinator",
      "koordinatorin", u8"sachverständiger", u8"sachverständige", "gesellschafter",
      "gesellschafterin", u8"schriftführer", u8"schriftführerin", "kassierer", "kassiererin",
      "kassenwart", "obmann", "obfrau", "pfarrer", "pfarrerin", u8"bürgermeister",
      u8"bürgermeisterin", "vorstandschaft", "dept.", "department", "senior", "junior",
      "innendienst",
      u8"außendienst", "projektmanagement", "disposition", "logistik", "empfang",
      "backoffice", "verwaltung", "praxismanagement", "trainer", "trainerin", "coach",
      "beraterin", "berater", "agent", "makler", "maklerin", "vertreter", "vertreterin",
      "fotograf", "fotografin", "designer", "designerin", u8"übersetzer", u8"übersetzerin",
      "dolmetscher", "dolmetscherin", "journalist", "journalistin", "autor", "autorin",
  };
  // Endings that mark compound job titles, used only for words long enough to hold something in
  // front of the ending.
  static const Table kEnds = {
      "leiter",   "leiterin",  "leitung",  "manager", "managerin", "referent", "referentin",
      "berater",  "beraterin", "anwalt",   u8"anwältin", "beauftragter", "beauftragte",
      "sprecher", "sprecherin", "assistent", "assistentin", "ingenieur", "ingenieurin",
      "techniker", "technikerin", "entwickler", "entwicklerin", "sachbearbeiter",
      "sachbearbeiterin", u8"führer", u8"führerin", "kaufmann", "kauffrau", "wirt", "wirtin",
      "therapeut", "therapeutin", "arzt", u8"ärztin", "meister", "meisterin", "vorstand",
      "vorsitzender", "vorsitzende", "koordinator", "koordinatorin", "betreuer",
      "betreuerin", u8"verkäufer", u8"verkäuferin", "direktor", "direktorin",
  };
  return In(w, kWords) || (w.size() > 6 && EndsWithAny(w, kEnds));
}

// Bare runs first, then the word is looked up exactly or, if it is six bytes or longer, tested for
// a kEnds suffix. Example: "bauamt" (6 bytes) ends with "amt" and counts. "samt" (4 bytes) is too
// short for the suffix test and is not in the set. The ending "erei" catches trade names such as
// "schlosserei" that are not listed.
bool IsOrganisationWord(std::string_view w) {
  w = Bare(w);
  static const WordSet kWords = {
      "praxis",    "kanzlei",   "verein",     "verband",    "stadt",     "gemeinde",
      "hotel",     "restaurant", "gasthaus",  "gasthof",    "institut",  u8"universität",
      "hochschule", "schule",   "stiftung",   u8"büro",       "agentur",   "zentrum",
      "amt",       "ministerium", "kirche",   "pfarramt",   "klinik",    "klinikum",
      "krankenhaus", "apotheke", u8"bäckerei",  "metzgerei",  "werkstatt", "studio",
      "atelier",   "verlag",    "gruppe",     "akademie",   "museum",    "bibliothek",
      "club",      "klub",      "society",    "association", "university", "gemeinschaft",
      "genossenschaft", "holding", "software", "consulting", "design",   "media",
      "medien",    "services",  "systems",    "solutions",  "technik",   "technologies",
      "technology", "immobilien", "versicherung", "sparkasse", "volksbank", "raiffeisenbank",
      "elektro",   u8"sanitär",   "partnerschaft", "steuerberatung", u8"rechtsanwälte",
      "ordination", "kammer",   "landkreis",  "kreis",      "bezirk",    "land",
      "bund",      "unternehmen", "betrieb",  "gesellschaft", "werk",    "werke",
      "stadtwerke", "galerie",  "theater",    "kita",       "kindergarten", "hof",
      "haus",      "markt",     "shop",       "store",      "handel",    "dienst",
      "service",   "team",      "labor",      "salon",      u8"café",      "cafe",
      "bar",       "pension",   "camping",    "reisen",     "touristik", "tourismus",
      "fahrschule", "autohaus", "druckerei",  "schreinerei", "tischlerei", "zimmerei",
      "malerbetrieb", u8"gärtnerei", "brauerei", "weingut",   "kellerei",  u8"mühle",
      "manufaktur", "fabrik",   "netzwerk",   "initiative", "projekt",   "forum",
      "rat",       "ausschuss", "fraktion",   "partei",     "redaktion", "zeitung",
      "magazin",   "radio",     "partner",     "fernsehen",  "group",      "lab",       "labs",
      "gmbh",      "international", "deutschland", u8"österreich", "schweiz", "europe",
      "center",    "centre",    "zentrale",   "ag",         "vereinigung", u8"bündnis",
      "landesverband", "bundesverband", "kreisverband", "ortsverband", "freunde",
      u8"förderverein", "sportverein", "musikverein", "chor",  "orchester", "ensemble",
  };
  static const Table kEnds = {
      "praxis", "kanzlei", "verein", "verband", "gemeinde", "institut", "schule", "stiftung",
      u8"büro", "agentur", "zentrum", "amt", "ministerium", "kirche", "klinik", "apotheke",
      u8"bäckerei", "metzgerei", "werkstatt", "verlag", "gruppe", "akademie", "museum",
      "bibliothek", "gemeinschaft", "genossenschaft", "versicherung", "kasse", "bank",
      "technik", "unternehmen", "betrieb", "gesellschaft", "werke", "handel", "dienst",
      "service", "labor", "salon", "reisen", "haus", "hotel", "gasthof", "erei", "kammer",
      "verwaltung", u8"behörde", "hochschule", u8"universität", "fabrik", "manufaktur",
      "beratung", "zentrale", "vertrieb", "vereinigung", "ordination", "bund", "markt",
      "systeme", "consult", "planung", "bau", "shop", "design", "media", "medien",
  };
  return In(w, kWords) || (w.size() > 5 && EndsWithAny(w, kEnds));
}

// Bare runs first, then the word is looked up exactly. The set holds country names in several
// languages and short codes down to one letter ("d", "a", "ch"). So a lone "a" or "de" counts as a
// country whatever it stands for in the text.
bool IsCountryName(std::string_view w) {
  w = Bare(w);
  static const WordSet kWords = {
      "germany",  "deutschland", "de",     "d",       "brd",     u8"österreich", "oesterreich",
      "austria",  "at",          "a",      "schweiz", "switzerland", "suisse", "svizzera",
      "ch",       "liechtenstein", "fl",   "li",      "luxemburg", "luxembourg", "lu",
      "niederlande", "netherlands", "nl",  "belgien", "belgium", "frankreich", "france",
      "italien",  "italy",       "polen",  "poland",  u8"dänemark", "denmark",   "tschechien",
      "czech",    "eu",          "europe", "europa",  "bundesrepublik",
  };
  return In(w, kWords);
}

// An exact lookup of the short words and abbreviations that join the parts of a place name, such
// as "am", "bei", "a.d." and "i.br.". Marks are kept. The entry "in der" contains a space, so it
// matches only when a caller passes a span holding both words. The lone "/" and "-" match only as
// separate words.
bool IsLocalityConnector(std::string_view w) {
  static const WordSet kWords = {"am", "an", "der", "dem", "den", "im", "in", "bei", "ob",
                               "unter", "vor", "auf", "a.", "a.d.", "i.", "v.d.", "b.",
                               "/", "-", "a.m.", "a.rh.", "o.", "u.", "zu", "ob", "vom",
                               "sankt", "st.", "bad", "d.", "in der", u8"über", "i.ob.",
                               "i.opf.", "i.w.", "i.sa.", "i.br."};
  return In(w, kWords);
}

// Checks only the first two digits, so the caller must pass the number without its leading 0 or
// country code. Example: "1701234567" matches, "01701234567" does not. A single digit such as "1"
// yields a one-byte substring and never matches.
bool HasGermanMobilePrefix(std::string_view digits) {
  static const Table kPrefixes = {"15", "16", "17"};
  for (std::string_view p : kPrefixes)
    if (digits.substr(0, p.size()) == p) return true;
  return false;
}

// Expects a lower-case line. It is true when the line starts with a greeting, the next byte after
// the greeting is not a letter byte, and no more than 40 bytes follow. Example: "mit freundlichen
// grüßen, hans muster" leaves the rest ", hans muster" of 13 bytes, so the line counts.
bool IsGreeting(std::string_view line) {
  static const Table kGreetings = {
      u8"mit freundlichen grüßen", u8"mit freundlichen grüssen", "mit freundlichen gruessen",
      u8"mit freundlichem gruß", "mit freundlichem gruss", u8"mit besten grüßen",
      u8"mit besten grüssen", u8"mit herzlichen grüßen", u8"mit herzlichen grüssen",
      u8"mit lieben grüßen", u8"mit kollegialen grüßen", u8"mit kollegialem gruß",
      u8"mit sonnigen grüßen", u8"mit vielen grüßen", u8"freundliche grüße", u8"freundliche grüsse",
      "freundliche gruesse", u8"freundlicher gruß", "freundlicher gruss", u8"beste grüße",
      u8"beste grüsse", "beste gruesse", u8"viele grüße", u8"viele grüsse", "viele gruesse",
      u8"herzliche grüße", u8"herzliche grüsse", u8"liebe grüße", u8"liebe grüsse", u8"schöne grüße",
      u8"schöne grüsse", u8"sonnige grüße", u8"lieben gruß", "lieben gruss", u8"herzlichen gruß",
      "herzlichen gruss", u8"besten gruß", "besten gruss", u8"schönen gruß", u8"schönen gruss",
      u8"gruß", "gruss", u8"grüße", u8"grüsse", "gruesse", "mfg", "lg", "vg", "bg", u8"beste grüße aus",
      "best regards", "kind regards", "warm regards", "regards", "best wishes", "best",
      "cheers", "thanks and regards", "many thanks", "thanks and best regards",
      "thanks and kind regards", "thanks & regards", "thanks & best regards", "thanks, regards",
      "best regards and thanks", u8"danke und viele grüße", u8"danke und beste grüße",
      u8"vielen dank und freundliche grüße", u8"vielen dank und mit freundlichen grüßen", u8"vielen dank und viele grüße",
      u8"vielen dank und beste grüße", u8"danke und gruß", "hochachtungsvoll", "herzlichst",
      "servus", "ciao", u8"liebe grüße aus", "en gruess", u8"liebi grüess", u8"fründlichi grüess",
      u8"freundliche grüsse aus", "sincerely", "yours sincerely", "yours faithfully",
      u8"mit freundlichen grüßen / kind regards", u8"mit freundlichen grüßen / best regards",
      u8"mit freundlichen grüßen aus",
  };
  // Every entry is tried, so when a short entry fails the letter test a longer one can still
  // succeed. In "beste grüße aus …", "best" fails because 'e' follows it, but "beste grüße" then
  // matches.
  for (std::string_view g : kGreetings) {
    if (line.substr(0, g.size()) != g) continue;
    // The whole line is the greeting, perhaps with a comma, a name or a
    // place after it: not a sentence that begins with "Gruß".
    const std::string_view rest = line.substr(g.size());
    if (!rest.empty() && IsLetterByte(rest[0])) continue;
    // The rest is measured in bytes, so umlauts in a trailing name or place count twice toward the
    // 40-byte limit.
    if (rest.size() > 40) continue;
    return true;
  }
  return false;
}

// Expects a lower-case line. It matches message separators and forward markers as plain prefixes,
// and otherwise tests for an attribution line.
bool IsQuoteHeader(std::string_view line) {
  static const Table kStarts = {
      "-----original message", "----- original message", u8"-----ursprüngliche nachricht",
      u8"----- ursprüngliche nachricht", "-------- original-nachricht", "-------- weitergeleitete",
      "---------- forwarded message", "-----original-nachricht", "begin forwarded message",
      "anfang der weitergeleiteten", u8"-------- ursprüngliche nachricht", "________________________________",
  };
  for (std::string_view s : kStarts)
    if (line.substr(0, s.size()) == s) return true;
  // "Am 3. Mai 2024 um 10:12 schrieb Hans Muster <h@m.de>:" and "On ... wrote:"
  const std::size_t colon = line.rfind(':');
  // The last colon must be the line's final byte, or the byte before it (size - colon is 1 or 2).
  // Then the line must start with "am " and contain "schrieb" somewhere, or start with "on " and
  // contain "wrote". Example: "on monday someone wrote:" has its colon as the last byte and so
  // counts. The same line without a colon has npos and fails.
  if (colon != std::string_view::npos && line.size() - colon <= 2) {
    if ((line.substr(0, 3) == "am " && line.find("schrieb") != std::string_view::npos) ||
        (line.substr(0, 3) == "on " && line.find("wrote") != std::string_view::npos))
      return true;
  }
  return false;
}

// A plain prefix test with no word-end check: "disclaimer" also matches a line that starts
// "disclaimers". Only lower-case lines can match.
bool IsDisclaimerStart(std::string_view line) {
  static const Table kStarts = {
      "diese e-mail", "diese email", "diese nachricht", "diese mail", "this e-mail", "this email",
      "this message", "the information contained", "der inhalt dieser", "disclaimer",
      "vertraulichkeitshinweis", "confidentiality", "hinweis: diese", "wichtiger hinweis",
      "please consider the environment", "bitte denken sie an die umwelt", "denken sie an die umwelt",
      u8"bitte prüfen sie, ob", "sollten sie diese", "falls sie nicht der", "wenn sie nicht der",
      "the contents of this", "this communication", "informationen zum datenschutz",
      "unsere datenschutz", "hinweise zum datenschutz", "datenschutzhinweis", "privacy notice",
      "pflichtangaben", "rechtlicher hinweis", "legal notice:",
  };
  for (std::string_view s : kStarts)
    if (line.substr(0, s.size()) == s) return true;
  return false;
}

// Returns the byte length of the longest owner heading at the start of the line that ends at a
// word's end, or 0 when there is none. Example: "inhaberin: …" gives 9, because "inhaber" fails
// when an 'i' follows it. "inh." ends in a dot, so EndsWord accepts it whatever comes next.
std::size_t OwnerHeadingAt(std::string_view line) {
  return LongestAtStart(line, {"inhaber", "inhaberin", "inhaber/in", "inhaber:in", "inh.",
                               "praxisinhaber", "praxisinhaberin", "betreiber", "betreiberin",
                               "betreiber/in", u8"geschäftsinhaber", u8"geschäftsinhaberin",
                               u8"inhaber und geschäftsführer", u8"inhaberin und geschäftsführerin",
                               "inhaber und verantwortlich", "betrieben von"});
}

// Returns the byte length of the longest heading that introduces a responsible or representing
// person, or 0 when there is none. The length covers the whole phrase. So "vertreten durch den
// geschäftsführer: …" matches that full entry rather than "vertreten durch", and the bytes after
// it start at the colon.
std::size_t PersonHeadingAt(std::string_view line) {
  return LongestAtStart(
      line, {u8"geschäftsführer", u8"geschäftsführerin", u8"geschäftsführer/in", u8"geschäftsführer:in",
             u8"geschäftsführerinnen", u8"geschäftsführer:innen", u8"geschäftsführung",
             u8"geschäftsleitung", u8"geschäftsführende gesellschafter", u8"geschäftsführender gesellschafter",
             u8"geschäftsführende gesellschafterin", u8"geschäftsführendes vorstandsmitglied",
             "vertreten durch", u8"vertreten durch den geschäftsführer", u8"vertreten durch die geschäftsführer",
             "vertretungsberechtigt", "vertretungsberechtigter", "vertretungsberechtigte",
             u8"vertretungsberechtigter geschäftsführer", u8"vertretungsberechtigte geschäftsführer",
             "vertretungsberechtigter vorstand", "vertretungsberechtigte person",
             "vertretungsberechtigte personen", "vorstand", u8"vorstände", "vorstandsvorsitzender",
             "vorstandsvorsitzende", "vorsitzende", "vorsitzender", "vorsitzende(r)",
             "1. vorsitzender", "1. vorsitzende", "erster vorsitzender", "erste vorsitzende",
             "managing director", "managing directors", u8"verantwortlich für", "verantwortlich",
             "inhaltlich verantwortlich", "redaktionell verantwortlich", "verantwortlich i.s.d.",
             "verantwortlich im sinne", "verantwortlich gem.", u8"verantwortlich gemäß",
             "verantwortlich nach", "verantwortliche person", "ansprechpartner", "ansprechpartnerin",
             "ansprechpartner/in", "ihr ansprechpartner", "ihre ansprechpartnerin", "ansprechperson",
             "kontaktperson", "ceo", "obmann", "obfrau", u8"präsident", u8"präsidentin",
             "verantwortlicher", "v.i.s.d.p.", "v.i.s.d.p", "visdp", "gesetzlich vertreten durch",
             "vertreten durch:", "leitung", "praxisleitung", u8"geschäftsführende", "director"});
}

// Like the other heading tests, this returns the matched byte length or 0. It covers headings for
// data protection, supervisory bodies, insurance, dispute settlement, liability and web or image
// credits. Example: "design" matches "design:" but not "designer", since a letter follows.
// "datenschutzbeauftragte(r)" ends in ')', so EndsWord accepts it whatever follows.
std::size_t ExcludedHeadingAt(std::string_view line) {
  return LongestAtStart(
      line, {"datenschutzbeauftragte", "datenschutzbeauftragter", "datenschutzbeauftragte(r)",
             "datenschutzbeauftragter/-beauftragte", "betrieblicher datenschutzbeauftragter",
             "betriebliche datenschutzbeauftragte", "externer datenschutzbeauftragter",
             "externe datenschutzbeauftragte", "unser datenschutzbeauftragter",
             "unsere datenschutzbeauftragte", "der datenschutzbeauftragte",
             "kontakt zum datenschutzbeauftragten", u8"ansprechpartner für datenschutz",
             u8"ansprechpartner für den datenschutz", "ansprechpartner datenschutz",
             u8"ansprechpartnerin für datenschutz", "data protection officer",
             "aufsichtsrat", "aufsichtsratsvorsitzender", "aufsichtsratsvorsitzende",
             "vorsitzender des aufsichtsrats", "vorsitzende des aufsichtsrats",
             "vorsitzender des aufsichtsrates", u8"aufsichtsbehörde", u8"zuständige aufsichtsbehörde",
             u8"zuständige behörde", "berufshaftpflichtversicherung", "berufshaftpflicht",
             "haftpflichtversicherung", "angaben zur berufshaftpflichtversicherung",
             "name und sitz des versicherers", "versicherer", u8"zuständige kammer", "kammer",
             "berufskammer", "berufsbezeichnung", "streitschlichtung", "verbraucherstreitbeilegung",
             "webdesign", "web design", "webdesign und umsetzung", "hosting", "hoster", "webhosting",
             "realisierung", "konzept", "konzept und design", "konzeption", "gestaltung",
             "bildnachweis", "bildnachweise", "bildquellen", "bildrechte", "fotos", "fotonachweis",
             "fotografie", "fotografien", "grafisches design", "grafik",
             "grafik und design", "grafikdesign", "technische umsetzung", "programmierung", "umsetzung", "design",
             "design und umsetzung", "quellenangaben", "urheberrecht", "haftung",
             "haftungsausschluss", u8"haftung für inhalte", u8"haftung für links", "layout",
             "website", "webseite", "internetauftritt", "entwicklung", "credits",
             "icons", "schriftarten", u8"aufsichtsbehörde:", "landesdatenschutzbeauftragte",
             "der landesbeauftragte", "die landesbeauftragte", "beschwerderecht",
             u8"zuständige aufsichtsbehörde in datenschutzrechtlichen fragen",
             u8"genehmigungsbehörde", u8"zulassungsbehörde", "aufsicht"});
}

// Returns the byte length of the longest general heading at the start of the line (imprint,
// contact, address, provider, seat and similar), or 0 when there is none. Example: "kontaktdaten:"
// gives 12 rather than the 7 of "kontakt". "namen" gives 0, because "name" is followed by a
// letter.
std::size_t PlainHeadingAt(std::string_view line) {
  return LongestAtStart(
      line, {"impressum", "kontakt", "kontaktdaten", "kontaktinformationen", "anschrift",
             "adresse", "postanschrift", "postadresse", "hausanschrift", "besucheradresse",
             "lieferanschrift", "rechnungsanschrift", u8"angaben gemäß", "angaben gem.",
             u8"angaben gemaeß", "angaben gemaess", u8"angaben gemäss", "information in accordance with",
             "information according to", "name and address", "represented by", "register entry",
             "angaben nach", u8"informationen gemäß", "herausgeber", "herausgeberin", "anbieter",
             "diensteanbieter", "dienstanbieter", "so erreichen sie uns", "sitz", "hauptsitz",
             "firmensitz", "sitz der gesellschaft", "standort", "unsere adresse",
             "verantwortliche stelle", "medieninhaber", "medieninhaber und herausgeber",
             "offenlegung", "informationspflicht", "imprint", "contact", "legal notice",
             "address", "herausgegeben von", "betreiber der website", "firma", "firmenname",
             "name", "unternehmen", "verein", "praxis", "kanzlei", "einrichtung",
             "unternehmensangaben", "angaben zum unternehmen",
             "angaben zum diensteanbieter", "angaben zum anbieter", "angaben zum betreiber",
             "angaben zur verantwortlichen stelle", "angaben zum verantwortlichen", "anbieterkennzeichnung",
             "rechtliche hinweise", "kontaktaufnahme", "kontaktformular",
             "der verantwortliche", "verantwortlicher im sinne", "name und anschrift",
             "name und kontakt", "name und kontaktdaten", "office", u8"büro",
             "vereinssitz", u8"geschäftsstelle", "zentrale", "hauptverwaltung", "anfahrt",
             "website", "internet", "web", "homepage", "email", "e-mail", "mail",
             u8"allgemeine geschäftsbedingungen", "allgemeine verkaufsbedingungen",
             "allgemeine lieferbedingungen", "agb", u8"datenschutzerklärung", "datenschutzhinweise",
             "privacy policy", "terms and conditions", "general terms and conditions"});
}

std::size_t OtherLabelAt(std::string_view line) {
  return LongestAtStart(line, {"e-mail", "email", "e-mail-adresse", "mail", "e", "e.", "web",
                               "www", "internet", "homepage", "website", "url", "w", "i",
                               "skype", "xing", "linkedin", "twitter", "facebook", "instagram"});
}

}  // namespace vc::textaddr

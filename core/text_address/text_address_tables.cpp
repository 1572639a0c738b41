#include "core/text_address/text_address_tables.h"

#include <algorithm>
#include <cstring>

#include "core/text_address/text_address_chars.h"

namespace vc::textaddr {

namespace {

using Table = std::initializer_list<std::string_view>;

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
  std::size_t best = 0;
  for (std::string_view entry : table)
    if (entry.size() > best && text.substr(0, entry.size()) == entry && EndsWord(text, entry.size()))
      best = entry.size();
  return best;
}

bool In(std::string_view word, Table table) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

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
  return w;
}

const PhoneLabel kPhoneLabels[] = {
    {"telefon", PhoneKind::Telephone},      {"tel.", PhoneKind::Telephone},
    {"tel", PhoneKind::Telephone},          {"fon", PhoneKind::Telephone},
    {"fon.", PhoneKind::Telephone},         {"phone", PhoneKind::Telephone},
    {"telephone", PhoneKind::Telephone},    {"t", PhoneKind::Telephone},
    {"t.", PhoneKind::Telephone},           {"telefonnummer", PhoneKind::Telephone},
    {"tel.-nr.", PhoneKind::Telephone},     {"tel.nr.", PhoneKind::Telephone},
    {"tel.-nr", PhoneKind::Telephone},      {"telefon-nr.", PhoneKind::Telephone},
    {"rufnummer", PhoneKind::Telephone},    {"festnetz", PhoneKind::Telephone},
    {"zentrale", PhoneKind::Telephone},     {"büro", PhoneKind::Telephone},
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

const PhoneLabel* PhoneLabelAtEnd(std::string_view before) {
  const PhoneLabel* best = nullptr;
  for (const PhoneLabel& label : kPhoneLabels) {
    const std::string_view t = label.text;
    if (t.size() > before.size() || before.substr(before.size() - t.size()) != t) continue;
    const std::size_t start = before.size() - t.size();
    // At a word's start: "hotel" does not end with the label "tel".
    if (start > 0 && (IsLetterByte(before[start - 1]) || IsAsciiDigit(before[start - 1]) ||
                      before[start - 1] == '-' || before[start - 1] == '.'))
      continue;
    if (!best || t.size() > best->text.size()) best = &label;
  }
  return best;
}

bool IsNoPhoneWord(std::string_view w) {
  static const Table kStarts = {
      "hrb",        "hra",          "hr ",        "handelsregister", "registergericht",
      "registernummer", "register", "amtsgericht", "ust",           "umsatzsteuer",
      "steuernummer", "steuer-nr",  "st.-nr",     "st.nr",          "stnr",
      "steuer",     "uid",          "iban",       "bic",            "swift",
      "konto",      "kto",          "blz",        "bankverbindung", "bank",
      "firmenbuch", "fn",           "zvr",        "vereinsregister", "vr",
      "w-idnr",     "wirtschafts-id", "gläubiger", "sitz",          "datum",
      "öffnungszeit", "geöffnet",   "mo",         "di",             "mi",
      "do",         "fr",           "sa",         "montag",
      "dienstag",   "mittwoch",     "donnerstag", "freitag",        "samstag",
      "sonntag",    "uhr",          "durchwahl",  "dw",             "postfach",
      "pf",         "ik",           "ik-nr",      "betriebsnummer", "eori",
      "idnr",       "id-nr",        "mwst",       "vat",            "tax",
      "registration", "court",      "che-",       "atu",            "gln",
      "plz",        "© ",           "copyright",  "stand",          "ident",
      "lanr",       "bsnr",         "kammer",     "zulassung",      "aktenzeichen",
      "az",         "isbn",         "issn",       "kundennummer",   "kd.-nr",
      "rechnung",   "auftrag",      "bestellnummer", "art.-nr",     "artikel",
  };
  for (std::string_view s : kStarts) {
    if (w.substr(0, s.size()) != s) continue;
    // Short entries only as whole words: "mo" is Monday, "mobil" is not.
    if (s.size() <= 3 && w.size() > s.size() && IsLetterByte(w[s.size()])) continue;
    return true;
  }
  return false;
}

std::size_t LegalFormAt(std::string_view f) {
  static const Table kForms = {
      "gmbh & co. kg", "gmbh & co kg", "gmbh & co. kgaa", "gmbh & co. ohg", "gmbh & co.kg",
      "ug (haftungsbeschränkt) & co. kg", "ag & co. kg", "se & co. kg", "gmbh co. kg",
      "ug (haftungsbeschränkt)", "ug (haftungsbeschraenkt)", "ug(haftungsbeschränkt)",
      "gmbh", "ggmbh", "mbh", "gesmbh", "ges.m.b.h.", "ges.m.b.h", "g.m.b.h.", "ag", "kg",
      "kgaa", "ohg", "gbr", "ug", "e.v.", "e. v.", "ev", "e.k.", "e. k.", "e.kfm.", "e.kfr.",
      "eg", "e.g.", "e.gen.", "se", "partg", "partgmbb", "partg mbb", "mbb", "og", "keg",
      "ltd.", "ltd", "limited", "inc.", "inc", "llc", "llp", "plc", "corp.", "s.a.",
      "sàrl", "s.à r.l.", "sarl", "sagl", "stiftung",
      "stiftung bürgerlichen rechts", "e.u.", "kdör", "adör", "aör", "b.v.",
      "s.r.l.", "srl", "s.p.a.", "a.s.", "n.v.", "co. kg", "& co. kg", "& partner", "und partner",
      "& partner mbb", "& partner partg mbb", "& partner rechtsanwälte",
      "kg a.a.",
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
                                "eingetragen", "zvr", "uid-nr", "uid", "sitz", "©", "copyright",
                                "(c)", "gläubiger", "w-idnr", "wirtschafts-id"};
  for (std::string_view s : kStarts) {
    if (w.substr(0, s.size()) != s) continue;
    if (s.size() <= 3 && w.size() > s.size() && IsLetterByte(w[s.size()])) continue;
    return true;
  }
  return false;
}

bool IsStreetWord(std::string_view w) {
  w = Bare(w);
  static const Table kEnds = {
      "straße", "strasse", "str.", "str",  "weg",    "platz",  "pl.",    "allee",   "gasse",
      "ring",   "damm",    "ufer", "chaussee", "steig", "pfad", "markt",  "hof",     "berg",
      "graben", "wall",    "tor",  "brücke", "park",  "garten", "feld",   "anger",   "kamp",
      "twiete", "stieg",   "zeile", "promenade", "gürtel", "lände", "kai", "kehre", "stich",
      "winkel", "höhe",    "hang", "grund", "wiese", "aue",    "au",     "bogen",   "gang",
      "grube",  "hafen",   "heide", "horst", "hütte", "kamp",  "kanal",  "kreuz",   "leite",
      "moor",   "mühle",   "rain", "redder", "reihe", "ried",  "ries",   "stadtweg", "steg",
      "stiege", "wald",    "wang", "warte", "wende", "werder", "wörth", "zentrum", "boulevard",
      "quai",   "rue",     "strade", "via", "viale", "piazza", "esplanade", "passage", "siedlung",
      "stätte", "halde",   "acker", "breite", "gärten", "plan",  "ort",   "eck",      "ecke",
  };
  if (w.size() < 2) return false;
  return EndsWithAny(w, kEnds);
}

bool IsPostBoxWord(std::string_view w) {
  static const Table kWords = {"postfach", "postschließfach", "pf", "pf.", "postbox",
                               "p.o.", "po", "postlagernd", "case", "casella"};
  return In(Bare(w), kWords);
}

bool IsSalutation(std::string_view w) {
  static const Table kWords = {"herr", "herrn", "frau", "hr.", "fr.", "mr.", "mrs.", "ms.",
                               "mr", "mrs", "ms", "fräulein"};
  return In(w, kWords);
}

bool IsTitleWord(std::string_view w) {
  static const Table kWords = {
      "dr.",      "prof.",     "dr.-ing.",  "dr.ing.",    "dipl.-ing.", "dipl.ing.", "dipl.",
      "dipl.-kfm.", "dipl.-kffr.", "dipl.-kff.", "dipl.-inf.", "dipl.-inform.", "dipl.-psych.",
      "dipl.-betriebsw.", "dipl.-volksw.", "dipl.-phys.", "dipl.-chem.", "dipl.-biol.",
      "dipl.-päd.", "dipl.-jur.", "dipl.-wirt.-ing.", "dipl.-oec.", "dipl.-des.", "dipl.-math.",
      "dipl.-geogr.", "dipl.-soz.", "dipl.-ök.", "mag.",    "mag.a",      "ing.",     "di",
      "dkfm.",    "med.",      "dent.",     "vet.",       "rer.",       "nat.",     "pol.",
      "phil.",    "jur.",      "oec.",      "habil.",     "h.c.",       "mult.",    "pd",
      "priv.-doz.", "univ.-prof.", "hon.-prof.", "apl.",  "em.",        "dr.med.",  "dr.med.dent.",
      "dr.rer.nat.", "dr.phil.", "dr.jur.", "dr.-ing.habil.", "dres.", "sen.", "mmag.", "dipl.-kfm",
      "(fh)",     "(univ.)",   "(th)",      "(ba)",       "(tu)",       "bsc", "ing.(grad.)",
      "rer.pol.", "dr.rer.pol.", "techn.", "sc.", "math.", "dr.h.c.", "professor", "doktor",
      "ao.", "o.", "univ.prof.", "dipl.-ing.(fh)", "dr. med.", "dr.med.vet.", "med.vet.",
      "dipl.-ing.", "bakk.", "mba.", "staatl.", "gepr.",
  };
  return In(w, kWords) || (w.size() > 5 && w.substr(0, 6) == "dipl.-") ||
         (w.size() > 3 && w.substr(0, 4) == "dr.-");
}

bool IsPostNominal(std::string_view w) {
  w = Bare(w);
  static const Table kWords = {
      "mba",  "ll.m.", "llm",   "m.a.",  "b.a.",  "m.sc.", "b.sc.", "msc",  "bsc",  "ma",
      "ba",   "b.eng.", "m.eng.", "beng", "meng", "phd",   "ph.d.", "cfa",  "cpa",  "m.e.s.",
      "mes",  "dba",   "m.b.a.", "mph",  "jr.",  "sen.",  "jun.",  "sr.",  "d.o.", "ll.b.",
      "b.a.", "m.a.s.", "mas",  "emba", "pmp",  "cisa",  "cissp", "m.ed.", "b.ed.", "bakk.",
      "msc.", "bsc.", "ma.", "ba.", "dipl.", "mag.", "(fh)", "(univ.)", "eur.", "ing.",
  };
  return In(w, kWords);
}

bool IsSigningMark(std::string_view w) {
  static const Table kWords = {"i.", "a.",  "i.a.", "i.a",  "ia",   "i.v.", "i.v",  "iv.",
                               "v.", "ppa.", "ppa", "pp.",  "p.p.", "gez.", "i.auftr.", "im",
                               "auftrag", "i.n.", "p.o.", "per"};
  return In(w, kWords);
}

bool IsNameParticle(std::string_view w) {
  static const Table kWords = {"von", "van", "zu", "de", "der", "den", "vom", "zum", "zur",
                               "di", "da", "del", "della", "ten", "ter", "te", "la", "le",
                               "du", "dos", "das", "af", "av", "op", "auf", "mac", "vander"};
  return In(w, kWords);
}

bool IsGivenName(std::string_view w) {
  static const Table kNames = {
      // Men
      "achim", "adam", "adrian", "albert", "albrecht", "alexander", "alfred", "ali", "andreas",
      "andré", "andre", "andrej", "anton", "armin", "arne", "arno", "arnold", "artur", "axel",
      "benedikt", "benjamin", "bernd", "bernhard", "bert", "bertram", "björn", "bjoern",
      "bodo", "boris", "bruno", "burkhard", "carl", "carsten", "christian", "christoph",
      "christopher", "claus", "clemens", "constantin", "daniel", "david", "denis", "dennis",
      "detlef", "dieter", "dietmar", "dietrich", "dirk", "dominik", "eberhard", "edgar",
      "eduard", "egon", "elias", "emil", "erich", "erik", "eric", "ernst", "erwin", "eugen",
      "fabian", "falk", "felix", "ferdinand", "florian", "frank", "franz", "fred", "friedrich",
      "fritz", "georg", "gerald", "gerd", "gerhard", "gernot", "gert", "gottfried", "gregor",
      "günter", "günther", "guido", "gunnar", "gustav", "hannes", "hans", "hans-jürgen",
      "hans-peter", "hans-joachim", "harald", "hartmut", "heiko", "heinrich", "heinz",
      "helmut", "helmuth", "henning", "henrik", "herbert", "hermann", "holger", "horst",
      "hubert", "hugo", "ingo", "jakob", "jan", "jannik", "jens", "joachim", "jochen",
      "johann", "johannes", "jonas", "jonathan", "jörg", "joerg", "josef", "joseph",
      "julian", "julius", "jürgen", "juergen", "kai", "karl", "karl-heinz", "karsten",
      "kaspar", "kilian", "klaus", "konrad", "konstantin", "kurt", "lars", "lennart", "leo",
      "leon", "leonhard", "lorenz", "lothar", "louis", "lucas", "ludwig", "lukas", "lutz",
      "manfred", "manuel", "marc", "marcel", "marco", "marcus", "mario", "marius", "mark",
      "markus", "martin", "mathias", "matthias", "max", "maximilian", "michael", "mirko",
      "moritz", "nico", "niklas", "niko", "nikolaus", "nils", "norbert", "olaf", "oliver",
      "oskar", "otto", "pascal", "patrick", "paul", "peter", "philipp", "phillip", "rainer",
      "ralf", "ralph", "reiner", "reinhard", "reinhold", "rene", "rené", "richard", "robert",
      "robin", "roland", "rolf", "roman", "rudolf", "rüdiger", "ruediger", "sascha",
      "sebastian", "siegfried", "simon", "stefan", "steffen", "stephan", "sven", "swen",
      "theo", "theodor", "thilo", "thomas", "thorsten", "tilo", "tim", "timo", "tobias",
      "tom", "torsten", "udo", "ulf", "ulrich", "uwe", "valentin", "viktor", "vincent",
      "volker", "walter", "werner", "wilfried", "wilhelm", "willi", "wolfgang", "wolf",
      "urs", "beat", "reto", "res", "ueli", "hanspeter", "hansjörg", "jürg", "kurt",
      "lukas", "mathis", "nils", "adolf", "alois", "leopold", "ignaz", "engelbert", "gottlieb",
      "rupert", "sepp", "florian", "jakob", "raphael", "rafael", "samuel", "jeremias",
      "john", "james", "william", "george", "richard", "charles", "joseph", "steven", "kevin",
      "brian", "jason", "mike", "chris", "andrew", "mehmet", "mustafa", "ahmet", "ivan",
      "sergej", "dmitri", "piotr", "marek", "tomasz", "pavel", "luca", "giuseppe", "giovanni",
      "antonio", "francesco", "pierre", "jean", "jean-pierre", "michel", "juan", "carlos",
      "jose", "josé", "pedro", "miguel", "jesper", "lasse", "henk", "jaap", "kees",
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

bool IsJobWord(std::string_view w) {
  w = Bare(w);
  static const Table kWords = {
      "geschäftsführer", "geschäftsführerin", "geschäftsführung", "inhaber", "inhaberin",
      "vertrieb", "verkauf", "leitung", "manager", "managerin", "assistenz", "sekretariat",
      "consultant", "engineer", "developer", "entwickler", "entwicklerin", "abteilung", "abt.",
      "head", "director", "direktor", "direktorin", "ceo", "cto", "cfo", "coo", "founder",
      "co-founder", "gründer", "gründerin", "vorstand", "vorsitzender", "vorsitzende",
      "prokurist", "prokuristin", "mitarbeiter", "mitarbeiterin", "kundenservice",
      "kundendienst", "support", "buchhaltung", "einkauf", "marketing", "personal",
      "sales", "account", "rechtsanwalt", "rechtsanwältin", "ra", "rain", "steuerberater",
      "steuerberaterin", "stb", "notar", "notarin", "zahnarzt", "zahnärztin", "arzt", "ärztin",
      "fachanwalt", "fachanwältin", "architekt", "architektin", "meister", "meisterin",
      "dozent", "dozentin", "lehrer", "lehrerin", "pressestelle", "öffentlichkeitsarbeit",
      "redaktion", "webmaster", "tierarzt", "tierärztin", "heilpraktiker", "heilpraktikerin",
      "physiotherapeut", "physiotherapeutin", "psychotherapeut", "psychotherapeutin",
      "wirtschaftsprüfer", "wirtschaftsprüferin", "steuerfachangestellte", "fachärztin",
      "facharzt", "kieferorthopäde", "kieferorthopädin", "apotheker", "apothekerin",
      "ingenieur", "ingenieurin", "partnerin", "owner", "president", "präsident",
      "präsidentin", "secretary", "officer", "specialist", "coordinator", "koordinator",
      "koordinatorin", "sachverständiger", "sachverständige", "gesellschafter",
      "gesellschafterin", "schriftführer", "schriftführerin", "kassierer", "kassiererin",
      "kassenwart", "obmann", "obfrau", "pfarrer", "pfarrerin", "bürgermeister",
      "bürgermeisterin", "vorstandschaft", "dept.", "department", "senior", "junior",
      "innendienst",
      "außendienst", "projektmanagement", "disposition", "logistik", "empfang",
      "backoffice", "verwaltung", "praxismanagement", "trainer", "trainerin", "coach",
      "beraterin", "berater", "agent", "makler", "maklerin", "vertreter", "vertreterin",
      "fotograf", "fotografin", "designer", "designerin", "übersetzer", "übersetzerin",
      "dolmetscher", "dolmetscherin", "journalist", "journalistin", "autor", "autorin",
  };
  static const Table kEnds = {
      "leiter",   "leiterin",  "leitung",  "manager", "managerin", "referent", "referentin",
      "berater",  "beraterin", "anwalt",   "anwältin", "beauftragter", "beauftragte",
      "sprecher", "sprecherin", "assistent", "assistentin", "ingenieur", "ingenieurin",
      "techniker", "technikerin", "entwickler", "entwicklerin", "sachbearbeiter",
      "sachbearbeiterin", "führer", "führerin", "kaufmann", "kauffrau", "wirt", "wirtin",
      "therapeut", "therapeutin", "arzt", "ärztin", "meister", "meisterin", "vorstand",
      "vorsitzender", "vorsitzende", "koordinator", "koordinatorin", "betreuer",
      "betreuerin", "verkäufer", "verkäuferin", "direktor", "direktorin",
  };
  return In(w, kWords) || (w.size() > 6 && EndsWithAny(w, kEnds));
}

bool IsOrganisationWord(std::string_view w) {
  w = Bare(w);
  static const Table kWords = {
      "praxis",    "kanzlei",   "verein",     "verband",    "stadt",     "gemeinde",
      "hotel",     "restaurant", "gasthaus",  "gasthof",    "institut",  "universität",
      "hochschule", "schule",   "stiftung",   "büro",       "agentur",   "zentrum",
      "amt",       "ministerium", "kirche",   "pfarramt",   "klinik",    "klinikum",
      "krankenhaus", "apotheke", "bäckerei",  "metzgerei",  "werkstatt", "studio",
      "atelier",   "verlag",    "gruppe",     "akademie",   "museum",    "bibliothek",
      "club",      "klub",      "society",    "association", "university", "gemeinschaft",
      "genossenschaft", "holding", "software", "consulting", "design",   "media",
      "medien",    "services",  "systems",    "solutions",  "technik",   "technologies",
      "technology", "immobilien", "versicherung", "sparkasse", "volksbank", "raiffeisenbank",
      "elektro",   "sanitär",   "partnerschaft", "steuerberatung", "rechtsanwälte",
      "ordination", "kammer",   "landkreis",  "kreis",      "bezirk",    "land",
      "bund",      "unternehmen", "betrieb",  "gesellschaft", "werk",    "werke",
      "stadtwerke", "galerie",  "theater",    "kita",       "kindergarten", "hof",
      "haus",      "markt",     "shop",       "store",      "handel",    "dienst",
      "service",   "team",      "labor",      "salon",      "café",      "cafe",
      "bar",       "pension",   "camping",    "reisen",     "touristik", "tourismus",
      "fahrschule", "autohaus", "druckerei",  "schreinerei", "tischlerei", "zimmerei",
      "malerbetrieb", "gärtnerei", "brauerei", "weingut",   "kellerei",  "mühle",
      "manufaktur", "fabrik",   "netzwerk",   "initiative", "projekt",   "forum",
      "rat",       "ausschuss", "fraktion",   "partei",     "redaktion", "zeitung",
      "magazin",   "radio",     "partner",     "fernsehen",  "group",      "lab",       "labs",
      "gmbh",      "international", "deutschland", "österreich", "schweiz", "europe",
      "center",    "centre",    "zentrale",   "ag",         "vereinigung", "bündnis",
      "landesverband", "bundesverband", "kreisverband", "ortsverband", "freunde",
      "förderverein", "sportverein", "musikverein", "chor",  "orchester", "ensemble",
  };
  static const Table kEnds = {
      "praxis", "kanzlei", "verein", "verband", "gemeinde", "institut", "schule", "stiftung",
      "büro", "agentur", "zentrum", "amt", "ministerium", "kirche", "klinik", "apotheke",
      "bäckerei", "metzgerei", "werkstatt", "verlag", "gruppe", "akademie", "museum",
      "bibliothek", "gemeinschaft", "genossenschaft", "versicherung", "kasse", "bank",
      "technik", "unternehmen", "betrieb", "gesellschaft", "werke", "handel", "dienst",
      "service", "labor", "salon", "reisen", "haus", "hotel", "gasthof", "erei", "kammer",
      "verwaltung", "behörde", "hochschule", "universität", "fabrik", "manufaktur",
      "beratung", "zentrale", "vertrieb", "vereinigung", "ordination", "bund", "markt",
      "systeme", "consult", "planung", "bau", "shop", "design", "media", "medien",
  };
  return In(w, kWords) || (w.size() > 5 && EndsWithAny(w, kEnds));
}

bool IsCountryName(std::string_view w) {
  w = Bare(w);
  static const Table kWords = {
      "germany",  "deutschland", "de",     "d",       "brd",     "österreich", "oesterreich",
      "austria",  "at",          "a",      "schweiz", "switzerland", "suisse", "svizzera",
      "ch",       "liechtenstein", "fl",   "li",      "luxemburg", "luxembourg", "lu",
      "niederlande", "netherlands", "nl",  "belgien", "belgium", "frankreich", "france",
      "italien",  "italy",       "polen",  "poland",  "dänemark", "denmark",   "tschechien",
      "czech",    "eu",          "europe", "europa",  "bundesrepublik",
  };
  return In(w, kWords);
}

bool IsLocalityConnector(std::string_view w) {
  static const Table kWords = {"am", "an", "der", "dem", "den", "im", "in", "bei", "ob",
                               "unter", "vor", "auf", "a.", "a.d.", "i.", "v.d.", "b.",
                               "/", "-", "a.m.", "a.rh.", "o.", "u.", "zu", "ob", "vom",
                               "sankt", "st.", "bad", "d.", "in der", "über", "i.ob.",
                               "i.opf.", "i.w.", "i.sa.", "i.br."};
  return In(w, kWords);
}

bool HasGermanMobilePrefix(std::string_view digits) {
  static const Table kPrefixes = {"15", "16", "17"};
  for (std::string_view p : kPrefixes)
    if (digits.substr(0, p.size()) == p) return true;
  return false;
}

bool IsGreeting(std::string_view line) {
  static const Table kGreetings = {
      "mit freundlichen grüßen", "mit freundlichen grüssen", "mit freundlichen gruessen",
      "mit freundlichem gruß", "mit freundlichem gruss", "mit besten grüßen",
      "mit besten grüssen", "mit herzlichen grüßen", "mit herzlichen grüssen",
      "mit lieben grüßen", "mit kollegialen grüßen", "mit kollegialem gruß",
      "mit sonnigen grüßen", "mit vielen grüßen", "freundliche grüße", "freundliche grüsse",
      "freundliche gruesse", "freundlicher gruß", "freundlicher gruss", "beste grüße",
      "beste grüsse", "beste gruesse", "viele grüße", "viele grüsse", "viele gruesse",
      "herzliche grüße", "herzliche grüsse", "liebe grüße", "liebe grüsse", "schöne grüße",
      "schöne grüsse", "sonnige grüße", "lieben gruß", "lieben gruss", "herzlichen gruß",
      "herzlichen gruss", "besten gruß", "besten gruss", "schönen gruß", "schönen gruss",
      "gruß", "gruss", "grüße", "grüsse", "gruesse", "mfg", "lg", "vg", "bg", "beste grüße aus",
      "best regards", "kind regards", "warm regards", "regards", "best wishes", "best",
      "cheers", "thanks and regards", "many thanks", "vielen dank und viele grüße",
      "vielen dank und beste grüße", "danke und gruß", "hochachtungsvoll", "herzlichst",
      "servus", "ciao", "liebe grüße aus", "en gruess", "liebi grüess", "fründlichi grüess",
      "freundliche grüsse aus", "sincerely", "yours sincerely", "yours faithfully",
      "mit freundlichen grüßen / kind regards", "mit freundlichen grüßen / best regards",
      "mit freundlichen grüßen aus",
  };
  for (std::string_view g : kGreetings) {
    if (line.substr(0, g.size()) != g) continue;
    // The whole line is the greeting, perhaps with a comma, a name or a
    // place after it: not a sentence that begins with "Gruß".
    const std::string_view rest = line.substr(g.size());
    if (!rest.empty() && IsLetterByte(rest[0])) continue;
    if (rest.size() > 40) continue;
    return true;
  }
  return false;
}

bool IsQuoteHeader(std::string_view line) {
  static const Table kStarts = {
      "-----original message", "----- original message", "-----ursprüngliche nachricht",
      "----- ursprüngliche nachricht", "-------- original-nachricht", "-------- weitergeleitete",
      "---------- forwarded message", "-----original-nachricht", "begin forwarded message",
      "anfang der weitergeleiteten", "-------- ursprüngliche nachricht", "________________________________",
  };
  for (std::string_view s : kStarts)
    if (line.substr(0, s.size()) == s) return true;
  // "Am 3. Mai 2024 um 10:12 schrieb Hans Muster <h@m.de>:" and "On ... wrote:"
  const std::size_t colon = line.rfind(':');
  if (colon != std::string_view::npos && line.size() - colon <= 2) {
    if ((line.substr(0, 3) == "am " && line.find("schrieb") != std::string_view::npos) ||
        (line.substr(0, 3) == "on " && line.find("wrote") != std::string_view::npos))
      return true;
  }
  return false;
}

bool IsDisclaimerStart(std::string_view line) {
  static const Table kStarts = {
      "diese e-mail", "diese email", "diese nachricht", "diese mail", "this e-mail", "this email",
      "this message", "the information contained", "der inhalt dieser", "disclaimer",
      "vertraulichkeitshinweis", "confidentiality", "hinweis: diese", "wichtiger hinweis",
      "please consider the environment", "bitte denken sie an die umwelt", "denken sie an die umwelt",
      "bitte prüfen sie, ob", "sollten sie diese", "falls sie nicht der", "wenn sie nicht der",
      "the contents of this", "this communication", "informationen zum datenschutz",
      "unsere datenschutz", "hinweise zum datenschutz", "datenschutzhinweis", "privacy notice",
      "pflichtangaben", "rechtlicher hinweis", "legal notice:",
  };
  for (std::string_view s : kStarts)
    if (line.substr(0, s.size()) == s) return true;
  return false;
}

std::size_t OwnerHeadingAt(std::string_view line) {
  return LongestAtStart(line, {"inhaber", "inhaberin", "inhaber/in", "inhaber:in", "inh.",
                               "praxisinhaber", "praxisinhaberin", "betreiber", "betreiberin",
                               "betreiber/in", "geschäftsinhaber", "geschäftsinhaberin",
                               "inhaber und geschäftsführer", "inhaberin und geschäftsführerin",
                               "inhaber und verantwortlich", "betrieben von"});
}

std::size_t PersonHeadingAt(std::string_view line) {
  return LongestAtStart(
      line, {"geschäftsführer", "geschäftsführerin", "geschäftsführer/in", "geschäftsführer:in",
             "geschäftsführerinnen", "geschäftsführer:innen", "geschäftsführung",
             "geschäftsleitung", "geschäftsführende gesellschafter", "geschäftsführender gesellschafter",
             "geschäftsführende gesellschafterin", "geschäftsführendes vorstandsmitglied",
             "vertreten durch", "vertreten durch den geschäftsführer", "vertreten durch die geschäftsführer",
             "vertretungsberechtigt", "vertretungsberechtigter", "vertretungsberechtigte",
             "vertretungsberechtigter geschäftsführer", "vertretungsberechtigte geschäftsführer",
             "vertretungsberechtigter vorstand", "vertretungsberechtigte person",
             "vertretungsberechtigte personen", "vorstand", "vorstände", "vorstandsvorsitzender",
             "vorstandsvorsitzende", "vorsitzende", "vorsitzender", "vorsitzende(r)",
             "1. vorsitzender", "1. vorsitzende", "erster vorsitzender", "erste vorsitzende",
             "managing director", "managing directors", "verantwortlich für", "verantwortlich",
             "inhaltlich verantwortlich", "redaktionell verantwortlich", "verantwortlich i.s.d.",
             "verantwortlich im sinne", "verantwortlich gem.", "verantwortlich gemäß",
             "verantwortlich nach", "verantwortliche person", "ansprechpartner", "ansprechpartnerin",
             "ansprechpartner/in", "ihr ansprechpartner", "ihre ansprechpartnerin", "ansprechperson",
             "kontaktperson", "ceo", "obmann", "obfrau", "präsident", "präsidentin",
             "verantwortlicher", "v.i.s.d.p.", "v.i.s.d.p", "visdp", "gesetzlich vertreten durch",
             "vertreten durch:", "leitung", "praxisleitung", "geschäftsführende", "director"});
}

std::size_t ExcludedHeadingAt(std::string_view line) {
  return LongestAtStart(
      line, {"datenschutzbeauftragte", "datenschutzbeauftragter", "datenschutzbeauftragte(r)",
             "datenschutzbeauftragter/-beauftragte", "betrieblicher datenschutzbeauftragter",
             "betriebliche datenschutzbeauftragte", "externer datenschutzbeauftragter",
             "externe datenschutzbeauftragte", "unser datenschutzbeauftragter",
             "unsere datenschutzbeauftragte", "der datenschutzbeauftragte",
             "kontakt zum datenschutzbeauftragten", "ansprechpartner für datenschutz",
             "ansprechpartner für den datenschutz", "ansprechpartner datenschutz",
             "ansprechpartnerin für datenschutz", "data protection officer",
             "aufsichtsrat", "aufsichtsratsvorsitzender", "aufsichtsratsvorsitzende",
             "vorsitzender des aufsichtsrats", "vorsitzende des aufsichtsrats",
             "vorsitzender des aufsichtsrates", "aufsichtsbehörde", "zuständige aufsichtsbehörde",
             "zuständige behörde", "berufshaftpflichtversicherung", "berufshaftpflicht",
             "haftpflichtversicherung", "angaben zur berufshaftpflichtversicherung",
             "name und sitz des versicherers", "versicherer", "zuständige kammer", "kammer",
             "berufskammer", "berufsbezeichnung", "streitschlichtung", "verbraucherstreitbeilegung",
             "webdesign", "web design", "webdesign und umsetzung", "hosting", "hoster", "webhosting",
             "realisierung", "konzept", "konzept und design", "konzeption", "gestaltung",
             "bildnachweis", "bildnachweise", "bildquellen", "bildrechte", "fotos", "fotonachweis",
             "fotografie", "technische umsetzung", "programmierung", "umsetzung", "design",
             "design und umsetzung", "quellenangaben", "urheberrecht", "haftung",
             "haftungsausschluss", "haftung für inhalte", "haftung für links", "layout",
             "website", "webseite", "internetauftritt", "entwicklung", "credits",
             "icons", "schriftarten", "aufsichtsbehörde:", "landesdatenschutzbeauftragte",
             "der landesbeauftragte", "die landesbeauftragte", "beschwerderecht",
             "zuständige aufsichtsbehörde in datenschutzrechtlichen fragen",
             "genehmigungsbehörde", "zulassungsbehörde", "aufsicht"});
}

std::size_t PlainHeadingAt(std::string_view line) {
  return LongestAtStart(
      line, {"impressum", "kontakt", "kontaktdaten", "kontaktinformationen", "anschrift",
             "adresse", "postanschrift", "postadresse", "hausanschrift", "besucheradresse",
             "lieferanschrift", "rechnungsanschrift", "angaben gemäß", "angaben gem.",
             "angaben gemaeß", "angaben gemaess", "angaben gemäss", "information in accordance with",
             "information according to", "name and address", "represented by", "register entry",
             "angaben nach", "informationen gemäß", "herausgeber", "herausgeberin", "anbieter",
             "diensteanbieter", "dienstanbieter", "so erreichen sie uns", "sitz", "hauptsitz",
             "firmensitz", "sitz der gesellschaft", "standort", "unsere adresse",
             "verantwortliche stelle", "medieninhaber", "medieninhaber und herausgeber",
             "offenlegung", "informationspflicht", "imprint", "contact", "legal notice",
             "address", "herausgegeben von", "betreiber der website", "firma", "firmenname",
             "name", "unternehmen", "verein", "praxis", "kanzlei", "einrichtung",
             "unternehmensangaben", "angaben zum unternehmen", "anbieterkennzeichnung",
             "rechtliche hinweise", "kontaktaufnahme", "kontaktformular",
             "der verantwortliche", "verantwortlicher im sinne", "name und anschrift",
             "name und kontakt", "name und kontaktdaten", "office", "büro", "postfach",
             "vereinssitz", "geschäftsstelle", "zentrale", "hauptverwaltung", "anfahrt",
             "website", "internet", "web", "homepage", "email", "e-mail", "mail"});
}

std::size_t OtherLabelAt(std::string_view line) {
  return LongestAtStart(line, {"e-mail", "email", "e-mail-adresse", "mail", "e", "e.", "web",
                               "www", "internet", "homepage", "website", "url", "w", "i",
                               "skype", "xing", "linkedin", "twitter", "facebook", "instagram"});
}

}  // namespace vc::textaddr

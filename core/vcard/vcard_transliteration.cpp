#include "core/vcard/vcard_transliteration.h"

#include "core/vcard/vcard_unicode_tables.h"

namespace vc {

namespace {

// One Cyrillic small letter and its Latin form; `initial` (where set) is the
// form at the start of a word.
struct CyrillicLetter {
  char16_t letter;
  const char16_t* latin;
  const char16_t* initial;
};

// Russian: ICAO Doc 9303 Part 3, which Russian passports follow since 2013
// (FMS order No. 320 of 15 October 2012). Also the fallback for letters
// another table does not list.
const CyrillicLetter kRussian[] = {
    {u'а', u"a", nullptr},  {u'б', u"b", nullptr},  {u'в', u"v", nullptr},
    {u'г', u"g", nullptr},  {u'д', u"d", nullptr},  {u'е', u"e", nullptr},
    {u'ё', u"e", nullptr},  {u'ж', u"zh", nullptr}, {u'з', u"z", nullptr},
    {u'и', u"i", nullptr},  {u'й', u"i", nullptr},  {u'к', u"k", nullptr},
    {u'л', u"l", nullptr},  {u'м', u"m", nullptr},  {u'н', u"n", nullptr},
    {u'о', u"o", nullptr},  {u'п', u"p", nullptr},  {u'р', u"r", nullptr},
    {u'с', u"s", nullptr},  {u'т', u"t", nullptr},  {u'у', u"u", nullptr},
    {u'ф', u"f", nullptr},  {u'х', u"kh", nullptr}, {u'ц', u"ts", nullptr},
    {u'ч', u"ch", nullptr}, {u'ш', u"sh", nullptr}, {u'щ', u"shch", nullptr},
    {u'ъ', u"ie", nullptr}, {u'ы', u"y", nullptr},  {u'ь', u"", nullptr},
    {u'э', u"e", nullptr},  {u'ю', u"iu", nullptr}, {u'я', u"ia", nullptr},
};

// Ukrainian: the national table of Resolution No. 55 of the Cabinet of
// Ministers of Ukraine of 27 January 2010 (є ї й ю я have a form of their
// own at the start of a word; "зг" is "zgh", see TransliterateCyrillic).
const CyrillicLetter kUkrainian[] = {
    {u'г', u"h", nullptr},  {u'ґ', u"g", nullptr},   {u'е', u"e", nullptr},
    {u'є', u"ie", u"ye"},   {u'и', u"y", nullptr},   {u'і', u"i", nullptr},
    {u'ї', u"i", u"yi"},    {u'й', u"i", u"y"},      {u'ю', u"iu", u"yu"},
    {u'я', u"ia", u"ya"},
};

// Belarusian: Resolution No. 200 of the Ministry of Internal Affairs of
// Belarus of 28 June 2010 for passports, after ICAO Doc 9303 (г is "h", ь
// is left out; й at a word's end after е ё ы ю я is left out, see
// TransliterateCyrillic).
const CyrillicLetter kBelarusian[] = {
    {u'г', u"h", nullptr}, {u'ґ', u"g", nullptr}, {u'ё', u"io", nullptr},
    {u'і', u"i", nullptr}, {u'ў', u"u", nullptr},
};

// Bulgarian: the Transliteration Act of 2009 (State Gazette No. 19/2009),
// the streamlined system of Bulgarian passports ("ия" at a word's end is
// "ia", see TransliterateCyrillic). The Act's few traditional exceptions,
// such as "Bulgaria" for the country's name, are not listed.
const CyrillicLetter kBulgarian[] = {
    {u'й', u"y", nullptr},  {u'х', u"h", nullptr},   {u'щ', u"sht", nullptr},
    {u'ъ', u"a", nullptr},  {u'ь', u"y", nullptr},   {u'ю', u"yu", nullptr},
    {u'я', u"ya", nullptr},
};

// Serbian: the Serbian Latin alphabet, in which Serbian passports print
// names beside the Cyrillic; č ć đ then keep their plain letter.
const CyrillicLetter kSerbian[] = {
    {u'ђ', u"\u0111", nullptr}, {u'ж', u"\u017E", nullptr}, {u'ј', u"j", nullptr},
    {u'љ', u"lj", nullptr},     {u'њ', u"nj", nullptr},     {u'ћ', u"\u0107", nullptr},
    {u'х', u"h", nullptr},      {u'ц', u"c", nullptr},      {u'ч', u"\u010D", nullptr},
    {u'џ', u"d\u017E", nullptr}, {u'ш', u"\u0161", nullptr},
};

template <std::size_t N>
const CyrillicLetter* Find(const CyrillicLetter (&table)[N], char16_t letter) {
  for (const CyrillicLetter& entry : table)
    if (entry.letter == letter) return &entry;
  return nullptr;
}

const CyrillicLetter* OwnEntry(CyrillicTable table, char16_t letter) {
  switch (table) {
    case CyrillicTable::Ukrainian: return Find(kUkrainian, letter);
    case CyrillicTable::Belarusian: return Find(kBelarusian, letter);
    case CyrillicTable::Bulgarian: return Find(kBulgarian, letter);
    case CyrillicTable::Serbian: return Find(kSerbian, letter);
    case CyrillicTable::Russian: return Find(kRussian, letter);
  }
  return nullptr;
}

const CyrillicLetter* CyrillicEntry(CyrillicTable table, char16_t letter) {
  if (const CyrillicLetter* own = OwnEntry(table, letter)) return own;
  if (const CyrillicLetter* russian = Find(kRussian, letter)) return russian;
  // Letters of the other tables (ў in a Russian card, ђ ...) by the table
  // that has them.
  for (CyrillicTable other : {CyrillicTable::Ukrainian, CyrillicTable::Belarusian,
                              CyrillicTable::Serbian})
    if (const CyrillicLetter* found = OwnEntry(other, letter)) return found;
  return nullptr;
}

bool IsCyrillic(char16_t c) { return c >= 0x0400 && c <= 0x04FF; }
bool IsGreek(char16_t c) { return c >= 0x0370 && c <= 0x03FF; }

char16_t CyrillicSmall(char16_t c) {
  if (c >= 0x0410 && c <= 0x042F) return char16_t(c + 0x20);
  if (c >= 0x0400 && c <= 0x040F) return char16_t(c + 0x50);
  if (c >= 0x0460 && c <= 0x04FF && c % 2 == 0) return char16_t(c + 1);
  return c;
}

char16_t GreekSmall(char16_t c) {
  if (c >= 0x0391 && c <= 0x03AB) return char16_t(c + 0x20);
  switch (c) {
    case 0x0386: return 0x03AC;
    case 0x0388: return 0x03AD;
    case 0x0389: return 0x03AE;
    case 0x038A: return 0x03AF;
    case 0x038C: return 0x03CC;
    case 0x038E: return 0x03CD;
    case 0x038F: return 0x03CE;
    default: return c;
  }
}

char16_t SmallLetter(char16_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char16_t(c + 32);
  if (IsCyrillic(c)) return CyrillicSmall(c);
  if (IsGreek(c)) return GreekSmall(c);
  return c;
}

bool IsLetter(char16_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return IsCyrillic(c) || (IsGreek(c) && c >= 0x0386) || (c >= 0x1E00 && c <= 0x1EFF);
}

bool IsCapital(char16_t c) { return IsLetter(c) && SmallLetter(c) != c; }

bool IsApostrophe(char16_t c) { return c == u'\'' || c == 0x2019 || c == 0x02BC; }

// The Latin form of a source letter in the source's letter case: a capital
// that becomes several letters is all capitals in a word of capitals.
void AppendInCase(std::u16string& out, std::u16string_view latin, bool capital, bool wordOfCapitals) {
  for (std::size_t i = 0; i < latin.size(); ++i) {
    char16_t c = latin[i];
    const bool upper = capital && (i == 0 || wordOfCapitals);
    if (upper && c >= 'a' && c <= 'z') c = char16_t(c - 32);
    if (upper) {
      switch (c) {  // the small letters of the Serbian table
        case 0x0107: case 0x010D: case 0x0111: case 0x0161: case 0x017E: c = char16_t(c - 1); break;
        default: break;
      }
    }
    out += c;
  }
}

// True when the letters at `next` (after the group being written) or, at a
// word's end, the one before `first` are capitals.
bool InWordOfCapitals(std::u16string_view text, std::size_t first, std::size_t next) {
  if (next < text.size() && IsLetter(text[next])) return IsCapital(text[next]);
  return first > 0 && IsCapital(text[first - 1]);
}

// An apostrophe inside a Cyrillic word ("Мар'їне") does not start a new one.
bool AtWordStart(std::u16string_view text, std::size_t i) {
  if (i == 0) return true;
  if (IsApostrophe(text[i - 1])) return i < 2 || !IsCyrillic(text[i - 2]);
  return !IsLetter(text[i - 1]);
}
bool AtWordEnd(std::u16string_view text, std::size_t i) {
  return i + 1 >= text.size() || !IsLetter(text[i + 1]);
}

std::size_t TransliterateCyrillic(std::u16string_view text, std::size_t i, CyrillicTable table,
                                  std::u16string& out) {
  const char16_t small = CyrillicSmall(text[i]);
  const CyrillicLetter* entry = CyrillicEntry(table, small);
  if (!entry) {
    out += text[i];  // a letter no table has: left to the code page
    return 1;
  }
  const char16_t before = i > 0 ? CyrillicSmall(text[i - 1]) : 0;
  std::u16string_view latin = AtWordStart(text, i) && entry->initial ? entry->initial : entry->latin;
  if (table == CyrillicTable::Ukrainian && small == u'г' && before == u'з') latin = u"gh";
  if (table == CyrillicTable::Belarusian && small == u'й' && AtWordEnd(text, i) &&
      std::u16string_view(u"еёыюя").find(before) != std::u16string_view::npos)
    latin = u"";
  if (table == CyrillicTable::Bulgarian && small == u'я' && before == u'и' && AtWordEnd(text, i))
    latin = u"a";
  AppendInCase(out, latin, text[i] != small, InWordOfCapitals(text, i, i + 1));
  return 1;
}

// Greek small letters without accent or diaeresis; `diaeresis` tells ϊ and
// ϋ, which never join the letter before them.
char16_t GreekBase(char16_t small, bool& diaeresis) {
  diaeresis = false;
  switch (small) {
    case 0x03AC: return u'α';
    case 0x03AD: return u'ε';
    case 0x03AE: return u'η';
    case 0x03AF: return u'ι';
    case 0x03CC: return u'ο';
    case 0x03CD: return u'υ';
    case 0x03CE: return u'ω';
    case 0x03C2: return u'σ';
    case 0x03CA: case 0x0390: diaeresis = true; return u'ι';
    case 0x03CB: case 0x03B0: diaeresis = true; return u'υ';
    default: return small;
  }
}

const char16_t* GreekLatin(char16_t base) {
  static const char16_t* const kLetters[] = {
      u"a", u"v", u"g", u"d", u"e", u"z", u"i", u"th", u"i", u"k", u"l", u"m",
      u"n", u"x", u"o", u"p", u"r", u"s", u"s", u"t", u"y", u"f", u"ch", u"ps", u"o"};
  if (base >= u'α' && base <= u'ω') return kLetters[base - u'α'];
  return nullptr;
}

// Greek by ELOT 743 (2001), the system of Greek and Cypriot passports: γγ
// "ng", γξ "nx", γχ "nch", ου "ou", and αυ ευ ηυ "av" "ev" "iv" before a
// vowel or a voiced consonant, "af" "ef" "if" before θ κ ξ π σ τ φ χ ψ and
// at a word's end.
std::size_t TransliterateGreek(std::u16string_view text, std::size_t i, std::u16string& out) {
  bool diaeresis = false, nextDiaeresis = false;
  const char16_t small = GreekSmall(text[i]);
  const char16_t base = GreekBase(small, diaeresis);
  const char16_t* single = GreekLatin(base);
  if (!single) {
    out += text[i];
    return 1;
  }
  const char16_t next = i + 1 < text.size() && IsGreek(text[i + 1])
                            ? GreekBase(GreekSmall(text[i + 1]), nextDiaeresis)
                            : 0;
  std::u16string latin;
  std::size_t length = 1;
  if (base == u'γ' && (next == u'γ' || next == u'ξ' || next == u'χ')) {
    latin = next == u'γ' ? u"ng" : next == u'ξ' ? u"nx" : u"nch";
    length = 2;
  } else if (base == u'ο' && next == u'υ' && !nextDiaeresis) {
    latin = u"ou";
    length = 2;
  } else if ((base == u'α' || base == u'ε' || base == u'η') && next == u'υ' && !nextDiaeresis) {
    bool ignored = false;
    const char16_t after = i + 2 < text.size() && IsGreek(text[i + 2])
                               ? GreekBase(GreekSmall(text[i + 2]), ignored)
                               : 0;
    const bool voiceless = after == 0 || std::u16string_view(u"θκξπστφχψς").find(after) !=
                                             std::u16string_view::npos;
    latin = single;
    latin += voiceless ? u'f' : u'v';
    length = 2;
  } else {
    latin = single;
  }
  const bool capital = text[i] != small;
  const bool secondCapital = length == 2 && IsCapital(text[i + 1]);
  AppendInCase(out, latin, capital,
               length == 2 ? secondCapital : InWordOfCapitals(text, i, i + 1));
  return length;
}

bool InWindows1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
  return std::u16string_view(u"\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160"
                             u"\u2039\u0152\u017D\u2018\u2019\u201C\u201D\u2022\u2013\u2014"
                             u"\u02DC\u2122\u0161\u203A\u0153\u017E\u0178")
             .find(c) != std::u16string_view::npos;
}

bool IsCombiningMark(char16_t c) { return c >= 0x0300 && c <= 0x036F; }

// A mark that composes with the letter before it joins it; one that does
// not is left out: the letter alone is its best fit.
std::u16string ComposeAccents(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (!IsCombiningMark(c)) {
      out += c;
    } else if (!out.empty()) {
      if (char16_t composed = ComposedLetter(out.back(), c)) out.back() = composed;
    }
  }
  return out;
}

}  // namespace

void CyrillicTableChoice::Add(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsCyrillic(text[i])) continue;
    const char16_t small = CyrillicSmall(text[i]);
    if (std::u16string_view(u"ђјљњћџ").find(small) != std::u16string_view::npos) serbian_ = true;
    if (small == u'ў') belarusian_ = true;
    if (std::u16string_view(u"іїєґ").find(small) != std::u16string_view::npos) ukrainian_ = true;
    if (std::u16string_view(u"ыэё").find(small) != std::u16string_view::npos) russianOnly_ = true;
    if (small == u'ъ') {
      const char16_t next = i + 1 < text.size() ? CyrillicSmall(text[i + 1]) : 0;
      if (std::u16string_view(u"еёюя").find(next) == std::u16string_view::npos)
        bulgarianHardSign_ = true;
    }
  }
}

CyrillicTable CyrillicTableChoice::Table() const {
  if (serbian_) return CyrillicTable::Serbian;
  if (belarusian_) return CyrillicTable::Belarusian;
  if (ukrainian_) return CyrillicTable::Ukrainian;
  if (bulgarianHardSign_ && !russianOnly_) return CyrillicTable::Bulgarian;
  return CyrillicTable::Russian;
}

bool NeedsTransliteration(std::u16string_view text) {
  for (char16_t c : text)
    if (c >= 0x80 && !(c >= 0xA0 && c <= 0xFF) && !InWindows1252(c)) return true;
  return false;
}

std::u16string TransliterateText(std::u16string_view source, CyrillicTable table) {
  // Most names of a German address book need nothing: no mark to compose,
  // no letter the code page lacks.
  if (!NeedsTransliteration(source)) return std::u16string(source);
  const std::u16string text = ComposeAccents(source);
  std::u16string out;
  out.reserve(text.size() + text.size() / 4);
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (IsApostrophe(c) && i > 0 && i + 1 < text.size() && IsCyrillic(text[i - 1]) &&
        IsCyrillic(text[i + 1])) {
      ++i;  // "Знам'янка" is "Znamianka": the tables leave the apostrophe out
    } else if (InWindows1252(c)) {
      out += c;
      ++i;
    } else if (c == 0x02BC) {
      out += u'\'';  // a modifier apostrophe elsewhere
      ++i;
    } else if (IsCyrillic(c)) {
      i += TransliterateCyrillic(text, i, table, out);
    } else if (IsGreek(c)) {
      i += TransliterateGreek(text, i, out);
    } else {
      out += c;
      ++i;
    }
  }
  // Latin letters, from the card or from the Serbian table, that the code
  // page lacks: their plain letter, the same on every system.
  for (char16_t& c : out)
    if (!InWindows1252(c))
      if (char base = LatinBaseLetter(c)) c = char16_t(base);
  return out;
}

}  // namespace vc

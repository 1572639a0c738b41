#include "core/vcard/vcard_charset.h"

#include <cstdint>
#include <cstring>

#include "core/platform/cp1252.h"
#include "core/platform/platform.h"

namespace vc {

std::string Utf8ToAnsi(std::string_view utf8) {
  return CurrentPlatform().WideToAnsi(Utf8ToUtf16(std::string(utf8)));
}

std::string Latin1ToAnsi(std::string_view latin1) {
  std::u16string wide;
  wide.reserve(latin1.size());
  for (char c : latin1) wide += char16_t(static_cast<unsigned char>(c));
  return CurrentPlatform().WideToAnsi(wide);
}

std::string Windows1252ToAnsi(std::string_view cp1252) {
  std::u16string wide;
  wide.reserve(cp1252.size());
  for (char c : cp1252) wide += Cp1252ToUnicode(static_cast<unsigned char>(c));
  return CurrentPlatform().WideToAnsi(wide);
}

namespace {

struct CharsetName {
  const char* name;  // in capitals
  unsigned codePage;
};

// The names cards and mail programs write (IANA names and their common
// aliases) with the code page Windows converts them by.
const CharsetName kCharsetNames[] = {
    {"UTF-8", 65001},       {"UTF8", 65001},
    {"WINDOWS-1252", 1252}, {"CP1252", 1252},       {"CP-1252", 1252},
    {"X-CP1252", 1252},     {"WIN-1252", 1252},     {"MS-ANSI", 1252},
    // Writers that say ISO-8859-1 mostly mean Windows-1252 (it fills
    // 80..9F where ISO-8859-1 has control codes), as browsers take it too.
    {"ISO-8859-1", 1252},   {"ISO8859-1", 1252},    {"ISO_8859-1", 1252},
    {"LATIN1", 1252},       {"L1", 1252},
    {"ISO-8859-2", 28592},  {"ISO8859-2", 28592},   {"LATIN2", 28592},
    {"ISO-8859-5", 28595},  {"ISO8859-5", 28595},
    {"ISO-8859-7", 28597},  {"ISO8859-7", 28597},
    {"ISO-8859-15", 28605}, {"ISO8859-15", 28605},  {"LATIN-9", 28605},
    {"WINDOWS-1250", 1250}, {"CP1250", 1250},
    {"WINDOWS-1251", 1251}, {"CP1251", 1251},
    {"WINDOWS-1253", 1253}, {"CP1253", 1253},
    {"WINDOWS-1254", 1254}, {"WINDOWS-1257", 1257},
    {"KOI8-R", 20866},      {"KOI8-U", 21866},
    {"SHIFT_JIS", 932},     {"SHIFT-JIS", 932},     {"SJIS", 932},
    {"X-SJIS", 932},        {"MS_KANJI", 932},      {"CP932", 932},
    {"WINDOWS-31J", 932},
    {"GB2312", 936},        {"GBK", 936},           {"CP936", 936},
    {"X-GBK", 936},         {"EUC-CN", 936},
    {"EUC-KR", 949},        {"KS_C_5601-1987", 949}, {"CP949", 949},
    {"BIG5", 950},          {"BIG-5", 950},         {"CP950", 950},
};

}  // namespace

unsigned CodePageOfCharset(std::string_view name) {
  for (const CharsetName& known : kCharsetNames) {
    const std::string_view upper = known.name;
    if (name.size() != upper.size()) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < name.size(); ++i) {
      const char c = name[i];
      same = ((c >= 'a' && c <= 'z') ? char(c - 32) : c) == upper[i];
    }
    if (same) return known.codePage;
  }
  return 0;
}

bool HoldsUtf8MultiByte(std::string_view text) {
  bool multiByte = false;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) {
      multiByte = true;
      break;
    }
  return multiByte && IsValidUtf8(std::string(text));
}

bool IsPlainAscii(std::string_view text) {
  // Eight bytes at a time: every line of every card is asked.
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080u) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

}  // namespace vc

#include "core/text_address/text_address_email.h"

#include <cstring>

namespace vc::textaddr {

namespace {

// The ways of writing "@" and "." that pages use against harvesters. Those
// in brackets may have blanks around them; the bare words need them.
const char* const kBracketedAt[] = {"(at)", "[at]", "{at}", "<at>", u8"(ät)", u8"[ät]", "(@)", "[@]",
                                    "{@}", "(a)", "[a]", "(et)", "[et]", "(klammeraffe)"};
const char* const kBracketedDot[] = {"(dot)", "[dot]", "{dot}", "<dot>", "(punkt)", "[punkt]",
                                     "(.)", "[.]", "{.}", "(pkt)", "[pkt]"};
const char* const kBareAt[] = {"at", u8"ät", "@"};
const char* const kBareDot[] = {"dot", "punkt"};

// Lowers only ASCII capitals in the text, so the words must be given in small letters, as the
// tables are.
bool MatchNoCase(const std::string& t, std::size_t i, std::size_t end, const char* word) {
  const std::size_t n = std::strlen(word);
  if (i + n > end) return false;
  for (std::size_t k = 0; k < n; ++k) {
    char c = t[i + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != word[k]) return false;
  }
  return true;
}

bool IsLocalChar(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' ||
         c == '-';
}
// Unlike IsLocalChar, any byte of a multi-byte character is admitted too.
bool IsDomainChar(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '-' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// The segment with every written "@" and "." in its plain form, and for
// each of its bytes the offset in the text it came from.
void Deobfuscate(const std::string& t, Range seg, std::string& plain, std::vector<std::size_t>& from) {
  std::size_t i = seg.begin;
  while (i < seg.end) {
    bool replaced = false;
    // Bracketed forms, with any blanks around them.
    std::size_t q = i;
    while (q < seg.end && IsBlank(t[q])) ++q;
    // Blanks before a bracketed form are skipped at q and those after it at r, so "info (at)
    // firma" becomes "info@firma". The symbol is recorded at i, the first skipped blank.
    for (int kind = 0; kind < 2 && !replaced; ++kind) {
      const char* const* words = kind == 0 ? kBracketedAt : kBracketedDot;
      const std::size_t count = kind == 0 ? sizeof kBracketedAt / sizeof *kBracketedAt
                                          : sizeof kBracketedDot / sizeof *kBracketedDot;
      for (std::size_t k = 0; k < count; ++k) {
        if (!MatchNoCase(t, q, seg.end, words[k])) continue;
        std::size_t r = q + std::strlen(words[k]);
        while (r < seg.end && IsBlank(t[r])) ++r;
        plain += kind == 0 ? '@' : '.';
        from.push_back(i);
        i = r;
        replaced = true;
        break;
      }
    }
    // Bare words between blanks: "info at firma dot de".
    if (!replaced && IsBlank(t[i]) && i > seg.begin && IsLocalChar(t[i - 1])) {
      for (int kind = 0; kind < 2 && !replaced; ++kind) {
        const char* const* words = kind == 0 ? kBareAt : kBareDot;
        const std::size_t count = kind == 0 ? 3 : 2;
        for (std::size_t k = 0; k < count; ++k) {
          const std::size_t n = std::strlen(words[k]);
          if (!MatchNoCase(t, i + 1, seg.end, words[k])) continue;
          const std::size_t after = i + 1 + n;
          if (after >= seg.end || !IsBlank(t[after]) || after + 1 >= seg.end ||
              !IsDomainChar(t[after + 1]))
            continue;
          plain += kind == 0 ? '@' : '.';
          from.push_back(i);
          i = after + 1;
          replaced = true;
          break;
        }
      }
    }
    // Any other byte is copied with its own offset.
    if (replaced) continue;
    plain += t[i];
    from.push_back(i);
    ++i;
  }
}

}  // namespace

void FindEmails(const std::string& t, Range seg, std::vector<FoundEmail>& out) {
  if (seg.Empty()) return;
  // Most lines hold neither "@" nor a written form of it.
  const std::string_view s(t.data() + seg.begin, seg.Size());
  // A cheap search for "@" or pieces of the written forms; the plain copy is only built for a
  // segment that holds one.
  if (s.find('@') == std::string_view::npos && s.find("at") == std::string_view::npos &&
      s.find("AT") == std::string_view::npos && s.find("At") == std::string_view::npos &&
      s.find("\xc3\xa4t") == std::string_view::npos && s.find("(a)") == std::string_view::npos &&
      s.find("[a]") == std::string_view::npos && s.find("et)") == std::string_view::npos &&
      s.find("et]") == std::string_view::npos && s.find("affe") == std::string_view::npos)
    return;
  std::string plain;
  std::vector<std::size_t> from;
  Deobfuscate(t, seg, plain, from);
  std::size_t at = 0;
  // Each "@" in the plain copy is tried. A valid address moves the search past its end; an invalid
  // one moves it past the "@" only.
  while ((at = plain.find('@', at)) != std::string::npos) {
    // The local part grows left over local characters, then loses leading dots and hyphens. The
    // domain grows right and loses trailing ones, so "info@muster-gmbh.de." ends before the last
    // dot.
    std::size_t b = at;
    while (b > 0 && IsLocalChar(plain[b - 1])) --b;
    while (b < at && (plain[b] == '.' || plain[b] == '-')) ++b;
    std::size_t e = at + 1;
    while (e < plain.size() && IsDomainChar(plain[e])) ++e;
    while (e > at + 1 && (plain[e - 1] == '.' || plain[e - 1] == '-')) --e;
    const std::string domain = plain.substr(at + 1, e - at - 1);
    const std::size_t dot = domain.rfind('.');
    // Valid needs a local part, a dot in the domain not at its start, no "..", and at least two
    // characters after the last dot, all ASCII letters. Example: "muster-gmbh.de" passes with
    // "de".
    bool valid = b < at && dot != std::string::npos && dot > 0 && domain.size() - dot - 1 >= 2 &&
                 domain.find("..") == std::string::npos;
    if (valid)
      for (std::size_t k = dot + 1; k < domain.size(); ++k)
        if (!IsAsciiLetter(domain[k])) valid = false;
    if (valid) {
      // "mailto:" stays out: its colon is no character of an address.
      const std::size_t local = b;
      FoundEmail found;
      found.address = plain.substr(local, e - local);
      // written spans from the first local character's offset to just past the last domain
      // character's, so a written-out "(at)" lies inside it.
      found.written = Range{from[local], from[e - 1] + 1};
      out.push_back(std::move(found));
      at = e;
    } else {
      ++at;
    }
  }
}

}  // namespace vc::textaddr

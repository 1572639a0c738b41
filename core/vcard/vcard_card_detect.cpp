#include "core/vcard/vcard_card_detect.h"

#include "core/base/strings.h"

namespace vc {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The 8-bit characters of the bytes, the zero halves of UTF-16 units left
// out: enough to find the ASCII words of a card in either form.
std::string NarrowAscii(std::string_view bytes) {
  std::size_t start = 0;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
  else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") start = 2;
  std::string narrow;
  narrow.reserve(bytes.size() - start);
  for (std::size_t i = start; i < bytes.size(); ++i)
    if (bytes[i] != '\0') narrow += bytes[i];
  return narrow;
}

}  // namespace

bool StartsWithCard(std::string_view bytes) {
  const std::string text = NarrowAscii(bytes.substr(0, kCardStartSpan));
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return EqualsNoCase(text.substr(i, 11), "BEGIN:VCARD");
}

bool HasCardExtension(const std::string& name) {
  const std::string lower = LowerAscii(name);
  return EndsWith(lower, ".vcf") || EndsWith(lower, ".vcard");
}

bool HoldsCard(const std::string& name, std::string_view bytes) {
  return HasCardExtension(name) || StartsWithCard(bytes);
}

bool TextHoldsCard(std::string_view bytes) {
  const std::string text = UpperAscii(NarrowAscii(bytes));
  const std::size_t begin = text.find("BEGIN:VCARD");
  return begin != std::string::npos && text.find("END:VCARD", begin) != std::string::npos;
}

}  // namespace vc

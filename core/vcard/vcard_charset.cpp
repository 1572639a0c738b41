#include "core/vcard/vcard_charset.h"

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

bool HoldsUtf8MultiByte(std::string_view text) {
  bool multiByte = false;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) {
      multiByte = true;
      break;
    }
  return multiByte && IsValidUtf8(std::string(text));
}

}  // namespace vc

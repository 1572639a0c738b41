#include "core/vcard/vcard_reader.h"

#include "core/base/error.h"
#include "core/platform/paths.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_charset.h"
#include "core/vcard/vcard_file_encoding.h"
#include "core/vcard/vcard_lines.h"

namespace vc {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool AnyLineHoldsUtf8MultiByte(const std::vector<std::string>& lines) {
  bool multiByte = false;
  for (const std::string& line : lines) {
    bool plainAscii = true;
    for (char c : line) plainAscii = plainAscii && static_cast<unsigned char>(c) < 0x80;
    if (plainAscii) continue;
    if (!HoldsUtf8MultiByte(line)) return false;
    multiByte = true;
  }
  return multiByte;
}

// textIsAnsi: the text came out of the UTF-16 conversion and is ANSI already;
// otherwise it is the file as read, in ANSI or UTF-8.
std::vector<std::string> AddressLinesFromText(std::string_view text, bool textIsAnsi,
                                              const ContactTargets& targets) {
  // The text ends at its first zero byte, as a string list loads a file.
  text = text.substr(0, text.find('\0'));
  bool utf8 = false;
  if (!textIsAnsi && text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    text.remove_prefix(kUtf8ByteOrderMark.size());
    utf8 = true;
  }
  std::vector<std::string> cardLines = FirstCardLines(text, IsImportedProperty);
  // Judged on the unfolded lines the rules take: a fold may split a UTF-8
  // sequence, and a stray byte elsewhere in the file must not decide it.
  if (!textIsAnsi && (utf8 || AnyLineHoldsUtf8MultiByte(cardLines)))
    for (std::string& line : cardLines) line = Utf8ToAnsi(line);
  return AddressLinesFromCardLines(cardLines, targets);
}

}  // namespace

std::vector<std::string> ReadVCardAddressLinesFromBytes(std::string_view bytes,
                                                        const ContactTargets& targets) {
  if (TestBytesUnicode(bytes) == UnicodeTestResult::Yes)
    return AddressLinesFromText(Utf16TextToAnsi(bytes), true, targets);
  return AddressLinesFromText(bytes, false, targets);
}

std::vector<std::string> ReadVCardAddressLines(const std::string& fileName,
                                               const ContactTargets& targets) {
  std::string bytes;
  if (!CurrentPlatform().ReadFile(fileName, bytes))
    throw Error("Die Vcard-Datei \"" + fileName + "\" kann nicht gelesen werden.");
  if (TestBytesUnicode(bytes) != UnicodeTestResult::Yes)
    return AddressLinesFromText(bytes, false, targets);

  const std::string text = Utf16TextToAnsi(bytes);
  // A look at the converted text for whoever wonders what was imported; the
  // import itself does not need it, so a failed write is no failure.
  CurrentPlatform().WriteFile(GetPluginTempFolder() + "00.TXT", text);
  return AddressLinesFromText(text, true, targets);
}

}  // namespace vc

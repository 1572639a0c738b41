#include "core/vcard/vcard_card_text.h"

#include "core/base/error.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_charset.h"
#include "core/vcard/vcard_file_encoding.h"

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

}  // namespace

std::string ReadCardFile(const std::string& fileName) {
  std::string bytes;
  if (!CurrentPlatform().ReadFile(fileName, bytes))
    throw Error("Die Vcard-Datei \"" + fileName + "\" kann nicht gelesen werden.");
  return bytes;
}

CardFileText::CardFileText(std::string_view bytes) {
  if (TestBytesUnicode(bytes) == UnicodeTestResult::Yes) {
    convertedText_ = Utf16TextToAnsi(bytes);
    converted_ = true;
    text_ = convertedText_;
  } else {
    text_ = bytes;
    if (text_.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
      text_.remove_prefix(kUtf8ByteOrderMark.size());
      utf8Marked_ = true;
    }
  }
  text_ = text_.substr(0, text_.find('\0'));
}

void CardFileText::ForEachCard(const CardLinesSink& each) const {
  ForEachCardLines(text_, IsImportedProperty, [&](std::vector<std::string>&& lines) {
    // Judged per card on the unfolded lines the rules take: a fold may split
    // a UTF-8 sequence, and a stray byte elsewhere in the file must not
    // decide it.
    if (!converted_ && (utf8Marked_ || AnyLineHoldsUtf8MultiByte(lines)))
      for (std::string& line : lines) line = Utf8ToAnsi(line);
    return each(std::move(lines));
  });
}

std::optional<std::vector<std::string>> CardFileText::Card(std::size_t index) const {
  std::optional<std::vector<std::string>> found;
  std::size_t current = 0;
  ForEachCard([&](std::vector<std::string>&& lines) {
    if (current++ < index) return true;
    found = std::move(lines);
    return false;
  });
  return found;
}

}  // namespace vc

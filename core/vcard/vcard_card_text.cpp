#include "core/vcard/vcard_card_text.h"

#include "core/base/error.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_address_record.h"
#include "core/vcard/vcard_charset.h"
#include "core/vcard/vcard_file_encoding.h"
#include "core/vcard/vcard_line_decoding.h"

namespace vc {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool AnyLineHoldsUtf8MultiByte(const std::vector<std::string>& lines) {
  bool multiByte = false;
  for (const std::string& line : lines) {
    if (IsPlainAscii(line)) continue;
    if (!HoldsUtf8MultiByte(line)) return false;
    multiByte = true;
  }
  return multiByte;
}

}  // namespace

std::string UnreadableCardFileMessage(const std::string& fileName) {
  if (fileName.empty()) return "Die Vcard-Datei kann nicht gelesen werden.";
  return "Die Vcard-Datei \"" + fileName + "\" kann nicht gelesen werden.";
}

std::string ReadCardFile(const std::string& fileName) {
  std::string bytes;
  if (!CurrentPlatform().ReadFile(fileName, bytes)) throw Error(UnreadableCardFileMessage(fileName));
  return bytes;
}

CardFileText::CardFileText(std::string_view bytes) {
  if (TestBytesUnicode(bytes) == UnicodeTestResult::Yes) {
    // As UTF-8, so that each card's names are transliterated by its own
    // table (ForEachCard).
    convertedText_ = Utf16TextToUtf8(bytes);
    converted_ = true;
    text_ = convertedText_;
  } else {
    text_ = bytes;
    if (text_.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
      text_.remove_prefix(kUtf8ByteOrderMark.size());
      utf8Marked_ = true;
    }
  }
}

void CardFileText::DecodeCard(std::vector<std::string>& lines) const {
  // Judged per card on the unfolded lines the rules take: a fold may split
  // a UTF-8 sequence, and a stray byte elsewhere in the file must not
  // decide it.
  const CardEncoding encoding = converted_ || utf8Marked_       ? CardEncoding::Unicode
                                : AnyLineHoldsUtf8MultiByte(lines) ? CardEncoding::Utf8
                                                                   : CardEncoding::Ansi;
  DecodeCardLines(lines, encoding);
}

void CardFileText::ForEachCard(const CardLinesSink& each) const {
  ForEachCardLines(text_, IsImportedProperty, [&](std::vector<std::string>&& lines) {
    DecodeCard(lines);
    return each(std::move(lines));
  });
}

std::optional<std::vector<std::string>> CardFileText::Card(std::size_t index) const {
  // Each card is decoded on its own, so the cards before it are only counted.
  std::optional<std::vector<std::string>> found;
  std::size_t current = 0;
  ForEachCardLines(text_, IsImportedProperty, [&](std::vector<std::string>&& lines) {
    if (current++ < index) return true;
    DecodeCard(lines);
    found = std::move(lines);
    return false;
  });
  return found;
}

}  // namespace vc

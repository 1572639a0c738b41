#include "core/vcard/vcard_file_encoding.h"

#include "core/platform/cp1252.h"
#include "core/platform/platform.h"

namespace vc {

namespace {

constexpr std::size_t kUnicodeTestSpan = 500;

unsigned char ByteAt(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

bool BigEndianGuess(std::string_view bytes) {
  // ASCII text in UTF-16 has its zero bytes on the high side of every unit.
  std::size_t zerosFirst = 0, zerosSecond = 0;
  const std::size_t span = bytes.size() < 4096 ? bytes.size() : 4096;
  for (std::size_t i = 0; i + 1 < span; i += 2) {
    if (bytes[i] == '\0') ++zerosFirst;
    if (bytes[i + 1] == '\0') ++zerosSecond;
  }
  return zerosFirst > zerosSecond;
}

}  // namespace

UnicodeTestResult TestBytesUnicode(std::string_view bytes) {
  if (bytes.empty()) return UnicodeTestResult::Empty;
  // A byte-order mark decides even at an odd size: a cut-off UTF-16 file
  // read as ANSI would end at its first zero byte, with nothing read.
  if (bytes.size() >= 2 && ((ByteAt(bytes, 0) == 0xFF && ByteAt(bytes, 1) == 0xFE) ||
                            (ByteAt(bytes, 0) == 0xFE && ByteAt(bytes, 1) == 0xFF)))
    return UnicodeTestResult::Yes;
  if (bytes.size() % 2 != 0) return UnicodeTestResult::No;
  const std::size_t end = bytes.size() < 2 + kUnicodeTestSpan ? bytes.size() : 2 + kUnicodeTestSpan;
  for (std::size_t i = 2; i < end; ++i)
    if (bytes[i] == '\0') return UnicodeTestResult::Yes;
  return UnicodeTestResult::Undecided;
}

UnicodeTestResult TestFileUnicode(const std::string& fileName) {
  std::string bytes;
  if (!CurrentPlatform().ReadFile(fileName, bytes)) return UnicodeTestResult::Error;
  return TestBytesUnicode(bytes);
}

namespace {

std::u16string Utf16TextUnits(std::string_view bytes) {
  std::size_t start = 0;
  bool bigEndian = false;
  if (bytes.size() >= 2 && ByteAt(bytes, 0) == 0xFF && ByteAt(bytes, 1) == 0xFE) {
    bigEndian = false;
    start = 2;
  } else if (bytes.size() >= 2 && ByteAt(bytes, 0) == 0xFE && ByteAt(bytes, 1) == 0xFF) {
    bigEndian = true;
    start = 2;
  } else {
    bigEndian = BigEndianGuess(bytes);
  }

  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2)
    units += bigEndian ? char16_t(ByteAt(bytes, i) << 8 | ByteAt(bytes, i + 1))
                       : char16_t(ByteAt(bytes, i + 1) << 8 | ByteAt(bytes, i));

  // CR LF, CR and LF all end a line; the text gets CR LF throughout.
  std::u16string text;
  text.reserve(units.size() + units.size() / 16);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit == u'\r' || unit == u'\n') {
      text += u"\r\n";
      if (unit == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') ++i;
    } else {
      text += unit;
    }
  }
  return text;
}

}  // namespace

std::string Utf16TextToAnsi(std::string_view bytes) {
  return CurrentPlatform().WideToAnsi(Utf16TextUnits(bytes));
}

std::string Utf16TextToUtf8(std::string_view bytes) { return Utf16ToUtf8(Utf16TextUnits(bytes)); }

}  // namespace vc

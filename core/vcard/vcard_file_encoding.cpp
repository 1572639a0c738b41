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

// The text of a UTF-16 card file, converted a piece at a time by `convert`
// (UTF-16 units to 8-bit text): a whole copy of a 100 MB book in UTF-16
// beside the bytes and the text would triple what a 32-bit host must hold.
template <class Convert>
std::string ConvertUtf16Text(std::string_view bytes, Convert convert) {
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

  constexpr std::size_t kPieceUnits = 1 << 16;
  std::string text;
  text.reserve((bytes.size() - start) / 2 + (bytes.size() - start) / 32);
  std::u16string piece;
  piece.reserve(kPieceUnits + 2);
  bool afterCr = false;
  auto flush = [&piece, &text, &convert](bool last) {
    // A pair of surrogates stays together in one piece.
    char16_t carried = 0;
    if (!last && !piece.empty() && piece.back() >= 0xD800 && piece.back() <= 0xDBFF) {
      carried = piece.back();
      piece.pop_back();
    }
    text += convert(piece);
    piece.clear();
    if (carried) piece += carried;
  };
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = bigEndian ? char16_t(ByteAt(bytes, i) << 8 | ByteAt(bytes, i + 1))
                                    : char16_t(ByteAt(bytes, i + 1) << 8 | ByteAt(bytes, i));
    // CR LF, CR and LF all end a line; the text gets CR LF throughout.
    if (unit == u'\n' && afterCr) {
      afterCr = false;
      continue;
    }
    afterCr = unit == u'\r';
    if (unit == u'\r' || unit == u'\n')
      piece += u"\r\n";
    else
      piece += unit;
    if (piece.size() >= kPieceUnits) flush(false);
  }
  flush(true);
  return text;
}

}  // namespace

std::string Utf16TextToAnsi(std::string_view bytes) {
  return ConvertUtf16Text(bytes, [](const std::u16string& piece) { return CurrentPlatform().WideToAnsi(piece); });
}

std::string Utf16TextToUtf8(std::string_view bytes) {
  return ConvertUtf16Text(bytes, [](const std::u16string& piece) { return Utf16ToUtf8(piece); });
}

}  // namespace vc

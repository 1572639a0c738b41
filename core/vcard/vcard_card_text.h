#pragma once
// The text of a card file as the reader takes it, and the content lines of
// its cards in the ANSI code page: what reading one card and listing every
// card share.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vcard/vcard_lines.h"

namespace vc {

// "Die Vcard-Datei "NAME" kann nicht gelesen werden.", without the quoted
// name when fileName is empty (a card from bytes).
std::string UnreadableCardFileMessage(const std::string& fileName);

// The bytes of a card file; throws vc::Error naming the file when it cannot
// be read.
std::string ReadCardFile(const std::string& fileName);

// Views into the bytes it is made from, which must outlive it; a UTF-16 file
// is converted into ANSI text of its own first (see TestBytesUnicode). The
// text ends at its first zero byte (ForEachCardLines), as a string list
// loads a file. Never throws on bad bytes.
class CardFileText {
 public:
  explicit CardFileText(std::string_view bytes);
  CardFileText(const CardFileText&) = delete;
  CardFileText& operator=(const CardFileText&) = delete;

  // The lines the import takes (N, FN, ORG, TEL, EMAIL, ADR) of every card,
  // in file order, in one pass (see ForEachCardLines), decoded and brought
  // into the ANSI code page card by card (DecodeCardLines).
  void ForEachCard(const CardLinesSink& each) const;
  // Those lines of card `index` (0 for the first); nullopt when the text
  // holds fewer cards.
  std::optional<std::vector<std::string>> Card(std::size_t index) const;

 private:
  // Into the ANSI code page, as ForEachCard says.
  void DecodeCard(std::vector<std::string>& lines) const;

  std::string convertedText_;  // UTF-8
  std::string_view text_;  // into the bytes, or into convertedText_
  bool converted_ = false;
  bool utf8Marked_ = false;
};

}  // namespace vc

#pragma once
// The card reader: one contact card file into the host's 44 address lines.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// The four address lines (0..19, i.e. lines 13..32) the user chose for the
// contact values; -1 or any index outside 0..19 means no choice.
struct ContactTargets {
  int telephone = -1;
  int mobile = -1;
  int fax = -1;
  int email = -1;
};

constexpr int kAddressLineCount = 44;
// The twenty free lines the contact values may go to: target 0 is line 13.
constexpr int kTargetLineCount = 20;
constexpr int kFirstTargetLine = 13;

// Reads card `cardIndex` of the file (0, the first, by default; a file of
// several cards lists them with ListVCards) and returns exactly 44 address
// lines (line 0 "2"). Throws vc::Error, before anything else happens, when
// the file cannot be opened or read, holds no card at all (empty, or neither
// a BEGIN:VCARD nor a line the import takes: UnreadableCardFileMessage), or
// holds fewer cards than that.
//
// A UTF-16 card (see TestFileUnicode) is converted to ANSI text in memory;
// nothing is written anywhere.
std::vector<std::string> ReadVCardAddressLines(const std::string& fileName,
                                               const ContactTargets& targets,
                                               std::size_t cardIndex = 0);

// The same import from the bytes of a card file. Never throws on bad bytes;
// throws vc::Error when the bytes hold fewer cards than cardIndex + 1 (with
// the message of an unreadable card file when they hold none).
std::vector<std::string> ReadVCardAddressLinesFromBytes(std::string_view bytes,
                                                        const ContactTargets& targets,
                                                        std::size_t cardIndex = 0);

}  // namespace vc

#pragma once
// The card reader: one contact card file into the host's 44 address lines.
#include <string>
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

// Reads the card and returns exactly 44 address lines (line 0 "2").
// Throws vc::Error, before anything else happens, when the file cannot be
// opened or read.
std::vector<std::string> ReadVCardAddressLines(const std::string& fileName,
                                               const ContactTargets& targets);

}  // namespace vc

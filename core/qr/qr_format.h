#pragma once
// Format information (ISO/IEC 18004:2015, 7.9) and version information
// (7.10): BCH codes of the level and mask, and of the version, and the
// modules that carry them.
#include "core/qr/qr_code.h"
#include "core/qr/qr_modules.h"

namespace vc::qr {

// The 15 format bits of a level and mask (0 to 7): the level's two bits and
// the mask's three, their BCH(15,5) check bits, the whole XORed with
// 101010000010010 so that no combination is all light (Table C.1).
int FormatBits(ErrorCorrection level, int mask);

// The 18 version bits of a version from 7 to 40: the version's six bits and
// their BCH(18,6) check bits (Table D.1).
int VersionBits(int version);

// Writes the 15 format bits twice, round the upper left finder and split
// between the other two, and the dark module at column 8 of row
// Size() - 8; all as function modules.
void DrawFormatInformation(ModuleGrid& grid, int formatBits);

// Writes the version bits twice (6 x 3 above the lower left finder and
// 3 x 6 left of the upper right one) for version 7 and up; nothing below.
void DrawVersionInformation(ModuleGrid& grid, int version);

}  // namespace vc::qr

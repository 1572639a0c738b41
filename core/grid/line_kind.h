#pragma once
// The kind of an order line, read from its marker cell (column 0): the first
// character gives the kind, a second 'h' highlights the marker, a third 'p'
// or 'g' draws a red or green mark line. Characters compare exactly.
#include <string>

namespace vc {

constexpr char kOrdinaryLine = '\0';

// The first character, or kOrdinaryLine when the cell is empty or starts
// with a blank.
char LineKindOf(const std::string& marker);

// The letter the marker column shows: "S" for '*', "D" for 'd', "Z" for 't',
// "-" for '-', "A" for 'a'; nothing for other kinds.
std::string LineKindLetter(char kind);

// Ordinary, '*' and 'd' lines show their cells through the display masks.
bool ShowsDisplayMasks(char kind);
// 't' and '-' lines draw and edit their cells in the marker font style.
bool UsesMarkerFontStyle(char kind);
// 't', '-' and 'a' lines edit every cell with the plain text editor.
bool UsesPlainTextEditor(char kind);
// '-' and 'a' lines may edit cells of read-only columns.
bool OverridesReadOnly(char kind);

bool MarkerHighlighted(const std::string& marker);
enum class TMarkLine { None, Red, Green };
TMarkLine MarkLineOf(const std::string& marker);

}  // namespace vc

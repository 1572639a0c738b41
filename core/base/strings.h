#pragma once
// String and path helpers shared by every part. Strings are Windows-1252
// bytes; "upper case" means the plain ASCII rule unless said otherwise.
#include <string>
#include <vector>

namespace vc {

using TStringArray = std::vector<std::string>;

// Splits Text at every Delimiter (case-sensitive). Empty Text or a negative
// MaxCount give no element; an empty Delimiter gives Text alone. With
// MaxCount > 0 the MaxCount-th element takes the rest of the text. A
// delimiter at the very end yields no empty last element. FixLength != 0
// pads with empty strings or cuts to exactly that many elements.
TStringArray SplitString(const std::string& delimiter, const std::string& text,
                         int maxCount = 0, int fixLength = 0);

// Replaces every occurrence of Pattern (ASCII case-insensitive, left to
// right, without overlaps) by Replacement, in place. A NUL ends the text.
void ReplaceNoCase(std::string& text, const std::string& pattern,
                   const std::string& replacement);

// "" stays ""; a path ending in ':' or '\' stays; a single letter A-Z becomes
// a drive "X:\"; anything else gets a trailing backslash.
std::string AddTrailingBackslash(const std::string& path);

std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);
bool EqualsNoCase(const std::string& a, const std::string& b);
bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
std::string Trim(const std::string& text);

// Splits a text into lines at CR LF, CR or LF (a final line end adds no
// empty line), as a string list does when it loads a text.
std::vector<std::string> SplitLines(const std::string& text);
// Joins lines, each followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Folder part of a Windows path, with its trailing backslash ("" if none).
std::string ExtractFilePath(const std::string& path);
// File part of a Windows path.
std::string ExtractFileName(const std::string& path);

// Whole decimal number with optional sign, or "$"/"0x" hexadecimal where
// allowHex; false when the text is not exactly such a number or overflows
// 32 bits. Hexadecimal is a 32-bit pattern ("$FFFFFFFF" is -1) that a sign
// negates with wrap-around ("-$80000000" is the minimum value).
bool TryParseInt(const std::string& text, int& value, bool allowHex = true);

}  // namespace vc

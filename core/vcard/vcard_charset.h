#pragma once
// Card text from the character sets cards arrive in into the ANSI code page
// that every string of the system uses. Characters the code page lacks
// become their best-fit form or "?"; nothing is dropped.
#include <string>
#include <string_view>

namespace vc {

// Invalid sequences become "?".
std::string Utf8ToAnsi(std::string_view utf8);
std::string Latin1ToAnsi(std::string_view latin1);
// Unlike ISO-8859-1, Windows-1252 has letters and marks at 80..9F ("€", "–").
std::string Windows1252ToAnsi(std::string_view cp1252);

// True when the text is valid UTF-8 and holds at least one multi-byte
// sequence: plain ASCII reads the same either way, and a text with a byte of
// its own code page (ANSI "ü" = FC) is not valid UTF-8.
bool HoldsUtf8MultiByte(std::string_view text);

}  // namespace vc

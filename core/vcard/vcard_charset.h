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

// The Windows code page a CHARSET name stands for, in any letter case:
// UTF-8 65001, Windows-1252 (and ISO-8859-1, which writers use for it) 1252,
// Shift_JIS 932, GB2312/GBK 936, EUC-KR 949, Big5 950, KOI8-R 20866,
// ISO-8859-2/5/7/15 28592/28595/28597/28605, Windows-1250/1251/1253 and
// the other Windows code pages of that row. 0 for a name this reader does
// not know (the text is then taken as if no CHARSET were given).
unsigned CodePageOfCharset(std::string_view name);

// True when the text is valid UTF-8 and holds at least one multi-byte
// sequence: plain ASCII reads the same either way, and a text with a byte of
// its own code page (ANSI "ü" = FC) is not valid UTF-8.
bool HoldsUtf8MultiByte(std::string_view text);

// True when every byte is below 0x80: text every code page reads alike.
bool IsPlainAscii(std::string_view text);

}  // namespace vc

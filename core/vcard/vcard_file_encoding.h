#pragma once
// How a card file's bytes are to be read: the Unicode test of the file and
// the conversion of a UTF-16 card into ANSI text.
#include <string>
#include <string_view>

namespace vc {

enum class UnicodeTestResult { No, Yes, Undecided, Empty, Error };

// Error: the file cannot be opened for reading. Then, on its bytes:
// Empty: 0 bytes. Yes: FF FE or FE FF at the start (whatever the size).
// No: an odd number of bytes. Yes: a zero among the bytes after the first
// two (at most 500 of them). Undecided otherwise.
// Only Yes leads to a conversion. Never throws.
UnicodeTestResult TestFileUnicode(const std::string& fileName);
UnicodeTestResult TestBytesUnicode(std::string_view bytes);

// UTF-16 bytes as ANSI text with every line ended by CR LF. FF FE marks
// little-endian, FE FF big-endian; without a mark the side that holds more
// zero bytes is taken as the high byte. The mark itself and a trailing odd
// byte are left out; a zero character stays (the reader ends the text there).
std::string Utf16TextToAnsi(std::string_view bytes);
// The same text as UTF-8, losing nothing (a lone surrogate becomes U+FFFD's
// bytes): the reader converts it into ANSI card by card.
std::string Utf16TextToUtf8(std::string_view bytes);

}  // namespace vc

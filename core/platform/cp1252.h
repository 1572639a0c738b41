#pragma once
// Windows-1252 <-> Unicode, for the POSIX platform and for tests. The Windows
// build asks the system for its ANSI code page instead.
#include <string>
#include <string_view>

namespace vc {

char16_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a character, -1 when the code page has none (no
// best fit).
int Cp1252ByteOf(char32_t character);
// Unicode to Windows-1252 with best fit (accented letters the code page
// lacks lose their accent, typographic marks become their plain forms);
// '?' for anything else.
std::string UnicodeToCp1252(const std::u16string& text);
// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD per byte.
std::u16string Utf8ToUtf16(const std::string& text);
// The same, appended to `out`.
void AppendUtf8AsUtf16(std::string_view text, std::u16string& out);
std::string Utf16ToUtf8(const std::u16string& text);
// True when the bytes are valid UTF-8 (no overlong forms or surrogates).
bool IsValidUtf8(const std::string& text);

}  // namespace vc

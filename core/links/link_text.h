#pragma once
// How a link text is read: addresses, file extensions, and the two
// stand-ins that links written into documents may carry.
#include <string>

namespace vc {

// True for an address: the text starts (in any letter case) with one of
// "http:", "https:", "ftp:", "telnet:", "gopher:", "prospero:", "nntp:",
// "wais:", "mailto:", "news:", "www.", "ftp.", or holds an "@" anywhere.
// Addresses always go to the system shell.
bool IsUrl(const std::string& text);

// The extension of a file name with its dot, in lower case ("" when the
// last part of the path has no dot).
std::string LowerFileExt(const std::string& fileName);

// LowerFileExt of the name as Windows opens it: trailing dots and blanks
// are no part of a Windows file name, so "show.bat. " is a ".bat".
std::string WindowsFileExt(const std::string& fileName);

// The link with every "file://" removed (any letter case), again until none
// is left, so that no doubled marker leaves one behind, and every "*"
// turned into a blank: documents write "*" where a blank is meant.
std::string CleanLinkText(const std::string& link);

}  // namespace vc

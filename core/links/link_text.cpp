#include "core/links/link_text.h"

#include "core/base/strings.h"

namespace vc {

namespace {

// In this order; the first that the text starts with decides.
const char* const kUrlPrefixes[] = {"HTTP:", "HTTPS:", "FTP:",   "TELNET:", "GOPHER:", "PROSPERO:",
                                    "NNTP:", "WAIS:",  "MAILTO:", "NEWS:",  "WWW.",    "FTP."};

}  // namespace

bool IsUrl(const std::string& text) {
  const std::string upper = UpperAscii(text);
  for (const char* prefix : kUrlPrefixes)
    if (StartsWith(upper, prefix)) return true;
  return text.find('@') != std::string::npos;
}

std::string LowerFileExt(const std::string& fileName) {
  const std::size_t cut = fileName.find_last_of(".\\/:");
  if (cut == std::string::npos || fileName[cut] != '.') return std::string();
  return LowerAscii(fileName.substr(cut));
}

std::string WindowsFileExt(const std::string& fileName) {
  const std::size_t end = fileName.find_last_not_of(". ");
  return LowerFileExt(end == std::string::npos ? std::string() : fileName.substr(0, end + 1));
}

std::string CleanLinkText(const std::string& link) {
  std::string text = link;
  // Each pass makes the text shorter, so this ends.
  for (std::string before; before != text;) {
    before = text;
    ReplaceNoCase(text, "file://", "");
  }
  ReplaceNoCase(text, "*", " ");
  return text;
}

}  // namespace vc

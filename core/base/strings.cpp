#include "core/base/strings.h"

#include <cstdint>

namespace vc {

namespace {
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

TStringArray SplitString(const std::string& delimiter, const std::string& text,
                         int maxCount, int fixLength) {
  TStringArray result;
  if (!text.empty() && maxCount >= 0) {
    if (delimiter.empty()) {
      result.push_back(text);
    } else {
      std::size_t pos = 0;
      while (pos < text.size()) {
        std::size_t hit = text.find(delimiter, pos);
        bool last = hit == std::string::npos ||
                    (maxCount > 0 && int(result.size()) + 1 == maxCount);
        if (last) {
          result.push_back(text.substr(pos));
          break;
        }
        result.push_back(text.substr(pos, hit - pos));
        pos = hit + delimiter.size();
      }
    }
  }
  if (fixLength != 0) result.resize(fixLength < 0 ? 0 : std::size_t(fixLength));
  return result;
}

void ReplaceNoCase(std::string& text, const std::string& pattern,
                   const std::string& replacement) {
  std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  if (text.empty() || pattern.empty()) return;
  const std::string upperPattern = UpperAscii(pattern);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool match = i + upperPattern.size() <= text.size();
    for (std::size_t k = 0; match && k < upperPattern.size(); ++k)
      match = UpperChar(text[i + k]) == upperPattern[k];
    if (match) {
      out += replacement;
      i += upperPattern.size();
    } else {
      out += text[i++];
    }
  }
  text.swap(out);
}

std::string AddTrailingBackslash(const std::string& path) {
  if (path.empty()) return path;
  char last = path.back();
  if (last == ':' || last == '\\') return path;
  if (path.size() == 1) {
    char c = UpperChar(path[0]);
    if (c >= 'A' && c <= 'Z') return path + ":\\";
  }
  return path + "\\";
}

std::string UpperAscii(std::string text) {
  for (char& c : text) c = UpperChar(c);
  return text;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerChar(c);
  return text;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Trim(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string ExtractFilePath(const std::string& path) {
  std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string ExtractFileName(const std::string& path) {
  std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool TryParseInt(const std::string& text, int& value, bool allowHex) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (allowHex && i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (allowHex && i + 1 < text.size() && text[i] == '0' &&
             (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  std::uint64_t acc = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return false;
    acc = acc * std::uint64_t(base) + std::uint64_t(digit);
    if (acc > 0xFFFFFFFFull) return false;
  }
  if (base == 10 && acc > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return false;
  // Hexadecimal reads as a 32-bit pattern ($FFFFFFFF is -1) and a sign
  // negates that pattern. Negating in unsigned arithmetic wraps, so
  // "-$80000000" is the minimum value instead of an overflow.
  const std::uint32_t bits = std::uint32_t(acc);
  const std::uint32_t pattern = negative ? 0u - bits : bits;
  value = pattern <= 0x7FFFFFFFu ? int(pattern) : -int(~pattern) - 1;
  return true;
}

}  // namespace vc

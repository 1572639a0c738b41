// Quoting for the command line, against the splitter's documented rules
// (CommandLineToArgvW, the C runtime's start-up code): whatever bytes a
// link or a list holds, two quoted arguments split back into exactly those
// two, each up to its first NUL.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/links/command_line.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// 2n backslashes before a double quote give n backslashes and the quote
// opens or closes quoting; 2n+1 give n and a literal quote; backslashes
// elsewhere are literal; unquoted blanks end an argument.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    while (i < n && IsBlank(line[i])) ++i;
    if (i >= n) return args;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || !IsBlank(line[i]))) {
      if (line[i] == '\\') {
        std::size_t backslashes = 0;
        while (i < n && line[i] == '\\') ++backslashes, ++i;
        if (i < n && line[i] == '"') {
          arg.append(backslashes / 2, '\\');
          if (backslashes % 2) arg += '"';
          else quoted = !quoted;
          ++i;
        } else {
          arg.append(backslashes, '\\');
        }
      } else if (line[i] == '"') {
        quoted = !quoted;
        ++i;
      } else {
        arg += line[i++];
      }
    }
    args.push_back(arg);
  }
}

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string first = input.ConsumeRandomLengthString(256);
  const std::string second = input.ConsumeRemainingBytesAsString();
  const std::string line = vc::QuoteArgument(first) + " " + vc::QuoteArgument(second);
  Check(Split(line) == (std::vector<std::string>{UpToNul(first), UpToNul(second)}));
  return 0;
}

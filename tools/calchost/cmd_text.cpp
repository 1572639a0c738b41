// calchost text: the address the recogniser proposes for a text.
#include <cstdio>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/platform/platform.h"
#include "core/text_address/text_address.h"
#include "core/vcard/vcard_file_encoding.h"
#include "tools/calchost/commands.h"

namespace calchost {

namespace {

const char kHelp[] =
    "usage: calchost text FILE [--targets TEL,MOBILE,FAX,EMAIL] [--raw]\n"
    "Reads the text in FILE (UTF-8, or UTF-16 with a byte-order mark) as the\n"
    "window \"Adresse aus Text\" does and prints the 44 address lines it proposes,\n"
    "numbered from 0.\n"
    "  --targets T,M,F,E  the chosen target of telephone, mobile, fax and e-mail:\n"
    "                     0..19 for lines 13..32, -1 for none (default 0,1,2,3)\n"
    "  --raw              write exactly the bytes stored under Helper when the\n"
    "                     proposal is taken unchanged: each line in the ANSI code\n"
    "                     page followed by CR LF\n"
    "Only the first 64 KB of a longer text are read (a note on stderr says so).\n"
    "Exit code 0 on success, 1 when the file cannot be read or the text holds no\n"
    "address, 2 on bad arguments.\n";

int Usage(const char* problem) {
  std::fprintf(stderr, "calchost text: %s\n%s", problem, kHelp);
  return 2;
}

// The text as UTF-8: a UTF-16 file by its byte-order mark, a UTF-8 one
// without its mark.
std::string TextAsUtf8(const std::string& bytes) {
  if (bytes.size() >= 2 && ((bytes[0] == '\xff' && bytes[1] == '\xfe') ||
                            (bytes[0] == '\xfe' && bytes[1] == '\xff')))
    return vc::Utf16TextToUtf8(bytes);
  if (bytes.compare(0, 3, "\xef\xbb\xbf") == 0) return bytes.substr(3);
  return bytes;
}

}  // namespace

int RunText(const Args& args) {
  std::string fileName;
  vc::ContactTargets targets{0, 1, 2, 3};
  bool raw = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--raw") {
      raw = true;
    } else if (arg == "--targets") {
      if (i + 1 >= args.size() || !ParseTargets(args[++i], targets))
        return Usage("--targets needs four whole numbers, e.g. 0,1,2,3 or -1,-1,0,-1");
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage(("unknown option " + arg).c_str());
    } else if (fileName.empty()) {
      fileName = arg;
    } else {
      return Usage("only one FILE");
    }
  }
  if (fileName.empty()) return Usage("FILE missing");
  std::string bytes;
  if (!vc::CurrentPlatform().ReadFile(fileName, bytes))
    throw vc::Error("The file " + fileName + " cannot be read.");
  const vc::TextAddress address = vc::RecogniseAddress(TextAsUtf8(bytes));
  if (!address.Found()) {
    std::fputs("Im Text wurde keine Adresse gefunden.\n", stderr);
    return 1;
  }
  if (address.truncated)
    std::fputs("calchost text: only the first 64 KB of the text were read\n", stderr);
  const std::vector<std::string> lines = vc::AddressLinesFromTextAddress(address, targets);
  return PrintAddressLines(lines, raw);
}

}  // namespace calchost

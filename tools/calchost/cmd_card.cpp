// calchost card: what an import of a card file hands the host.
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "core/base/strings.h"
#include "core/platform/cp1252.h"
#include "core/platform/platform.h"
#include "core/vcard/vcard_card_list.h"
#include "core/vcard/vcard_reader.h"
#include "tools/calchost/commands.h"

namespace calchost {

namespace {

// Printed to stdout for --help and after every argument error on stderr.
const char kHelp[] =
    "usage: calchost card FILE [--index N] [--targets TEL,MOBILE,FAX,EMAIL] [--raw]\n"
    "       calchost card FILE --list\n"
    "Reads the card FILE as the import does and prints the 44 address lines it\n"
    "hands the host, numbered from 0.\n"
    "  --index N          card N of a file of several cards (0, the first, by\n"
    "                     default; --list shows them)\n"
    "  --targets T,M,F,E  the chosen target of telephone, mobile, fax and e-mail:\n"
    "                     0..19 for lines 13..32, -1 for none (default 0,1,2,3)\n"
    "  --raw              write exactly the bytes stored under Helper instead:\n"
    "                     each line in the ANSI code page followed by CR LF\n"
    "  --list             print the cards of the file instead, one line each, as\n"
    "                     the module's chooser lists them: index, name and the\n"
    "                     address or organisation, separated by tabs\n"
    "A UTF-16 card is converted in memory; nothing is written.\n"
    "Exit code 0 on success, 1 when the file cannot be read or holds no card N,\n"
    "2 on bad arguments.\n";

// Every argument error ends with exit code 2.
int Usage(const char* problem) {
  std::fprintf(stderr, "calchost card: %s\n%s", problem, kHelp);
  return 2;
}

// Each card's index is its position in ListVCards' result, the same number --index takes.
int PrintList(const std::string& fileName) {
  const std::vector<vc::CardSummary> cards = vc::ListVCards(fileName);
  for (std::size_t i = 0; i < cards.size(); ++i)
    std::printf("%u\t%s\t%s\n", unsigned(i), ForTerminal(cards[i].name).c_str(),
                ForTerminal(cards[i].detail).c_str());
  // An empty list prints nothing. The result is 1 only when flushing stdout fails.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

// Takes exactly four comma-separated whole numbers, each trimmed first, in the order telephone,
// mobile, fax, e-mail. targets is written only after all four parse, so on failure it keeps its
// earlier values. No range is checked here: "-1, 0,5,3" is accepted as is.
bool ParseTargets(const std::string& text, vc::ContactTargets& targets) {
  vc::TStringArray parts = vc::SplitString(",", text);
  if (parts.size() != 4) return false;
  int values[4];
  for (std::size_t i = 0; i < 4; ++i)
    if (!vc::TryParseInt(vc::Trim(parts[i]), values[i], false)) return false;
  targets.telephone = values[0];
  targets.mobile = values[1];
  targets.fax = values[2];
  targets.email = values[3];
  return true;
}

// For reading on a terminal: Windows consoles of this system run in the ANSI
// code page, everywhere else terminals expect UTF-8.
std::string ForTerminal(const std::string& ansi) {
#ifdef _WIN32
  return ansi;
#else
  // The ANSI bytes are widened through the platform's code page and then encoded as UTF-8.
  return vc::Utf16ToUtf8(vc::CurrentPlatform().AnsiToWide(ansi));
#endif
}

int PrintAddressLines(const std::vector<std::string>& lines, bool raw) {
  if (raw) {
#ifdef _WIN32
    // Binary mode keeps the C runtime from turning each LF of the CR LF pairs into CR LF again.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::string bytes = vc::JoinLinesCrLf(lines);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  } else {
    for (std::size_t i = 0; i < lines.size(); ++i)
      std::printf("%2u: %s\n", unsigned(i), ForTerminal(lines[i]).c_str());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// Arguments are read left to right, so an error before --help returns 2 before help is reached.
// --help anywhere else prints the help and returns 0.
int RunCard(const Args& args) {
  std::string fileName;
  // Defaults to targets 0 to 3: telephone, mobile, fax and e-mail on the first four target lines.
  vc::ContactTargets targets{0, 1, 2, 3};
  bool raw = false;
  bool list = false;
  int index = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--raw") {
      raw = true;
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--index") {
      // ++i consumes the number, so it is never taken as FILE.
      if (i + 1 >= args.size() || !vc::TryParseInt(args[++i], index, false) || index < 0)
        return Usage("--index needs a card number from 0");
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
  // --list wins: --index, --targets and --raw are then ignored.
  if (list) return PrintList(fileName);

  const std::vector<std::string> lines =
      vc::ReadVCardAddressLines(fileName, targets, std::size_t(index));
  return PrintAddressLines(lines, raw);
}

}  // namespace calchost

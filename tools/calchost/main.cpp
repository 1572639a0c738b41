// calchost: the host program for integrators and tests.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/calchost/commands.h"

namespace {

const char kUsage[] =
    "usage: calchost COMMAND ...\n"
    "  decode FILE                 print the rows of a table text as it stands in a map\n"
    "  normalize IN OUT            load a table text and save it in canonical form\n"
    "  run [options]               play the host: build a map, call the module, print the result\n"
    "  card FILE --targets T,M,F,E print the 44 address lines an import of FILE gives\n"
    "  card FILE --list            list the cards of FILE as the module's chooser does\n"
    "  text FILE --targets T,M,F,E print the 44 address lines the recogniser proposes for FILE\n"
    "  orderlines IN OUT [opts]    load an order-line stream into the grid and save it again\n"
    "  grid FILE [opts]            show order lines in the grid in a window, save them on closing\n"
    "  link TEXT [opts]            follow a link as the module does and print what it opens\n"
    "  preview FILE [opts]         show order lines in the module's preview view, read-only\n"
    "  export --helper FILE ...    write the card and QR code of an address record\n"
    "Run 'calchost COMMAND --help' for the options of a command.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    std::fputs(kUsage, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  std::string command = argv[1];
  calchost::Args args(argv + 2, argv + argc);
  try {
    if (command == "decode") return calchost::RunDecode(args);
    if (command == "normalize") return calchost::RunNormalize(args);
    if (command == "run") return calchost::RunRun(args);
    if (command == "card") return calchost::RunCard(args);
    if (command == "text") return calchost::RunText(args);
    if (command == "orderlines") return calchost::RunOrderLines(args);
    if (command == "grid") return calchost::RunGrid(args);
    if (command == "link") return calchost::RunLink(args);
    if (command == "preview") return calchost::RunPreview(args);
    if (command == "export") return calchost::RunExport(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "calchost %s: %s\n", command.c_str(), e.what());
    return 1;
  }
  std::fprintf(stderr, "calchost: unknown command '%s'\n%s", command.c_str(), kUsage);
  return 2;
}
